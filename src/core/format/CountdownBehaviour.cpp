/*
 * Refreshes a countdown label about once a second from the server's time. Update gathers frame
 * time in tick and, when more than a second is due, asks for a time check; OnServerTime receives
 * the answer and writes the text or handles the end. Only one check is under way at a time.
 */
#include "core/format/CountdownBehaviour.h"

#include "core/data/Translations.h"
#include "core/format/Countdown.h"
#include "core/format/Text.h"
#include "core/time/ClockRequests.h"
#include "core/time/ServerClock.h"

namespace heartwick
{

void CountdownBehaviour::Describe(Fields& fields)
{
    fields("Format", Format);
    fields("TranslationKey", translationKey);
    fields("TextFallback", textFallback);
    fields("TimePostFix", TimePostFix);
    fields("HideSeconds", HideSeconds);
}

void CountdownBehaviour::Awake()
{
    text = Find<Label>("Text");
    Translations::CurrentLanguage.AddListener(this, [this](int) {
        // Translations spell a line break as a backslash and an n, which the label needs as a real
        // one.
        localizedFormat = ReplaceAll(Translations::GetTranslation(translationKey, Format), "\\n", "\n");
    });
}

void CountdownBehaviour::SetFormat(std::string key, std::string english)
{
    translationKey = std::move(key);
    Format = std::move(english);
    localizedFormat = ReplaceAll(Translations::GetTranslation(translationKey, Format), "\\n", "\n");
    tick = 1;
}

void CountdownBehaviour::Update()
{
    // Returns before tick grows, so time spent waiting for an answer is not counted.
    if (EndDate == DateTime{} || !ClockRequests::SignedIn() || awaitingServerTime)
        return;
    tick += Clock::DeltaTime();
    if (tick <= 1)
        return;
    // Set before the call, so that an answer arriving within the call can still clear it.
    awaitingServerTime = true;
    Utilities::CheckCachedServerTime({this, &CountdownBehaviour::OnServerTime});
}

void CountdownBehaviour::OnServerTime(bool valid)
{
    awaitingServerTime = false;
    // Takes off one second and keeps the excess: 1.02 leaves 0.02, so the refreshes don't drift.
    tick -= 1;
    if (!valid)
        GetNode().SetActive(false);

    const TimeSpan remaining = EndDate - Utilities::ServerNow();
    // Exactly zero is not the end yet and is still shown.
    if (remaining < TimeSpan{})
    {
        if (OnCompleted)
            OnCompleted();
        else
            GetNode().SetActive(false);
    }
    else if (const Ref<Label> label = text ? text : textFallback)
    {
        const std::string countdown = CountdownText(remaining);
        label->SetText(localizedFormat.empty() ? countdown : FillPlaceholders(localizedFormat, {countdown}));
    }
    else
        Log::Error("Text was null in CountdownBehaviour");
}

std::string CountdownBehaviour::CountdownText(TimeSpan remaining) const
{
    using namespace Utilities;
    // HideSeconds matters only in this style, and the short form still shows seconds when less
    // than a day is left.
    if (TimePostFix)
        return HideSeconds ? CreateCountdownPostFixShort(remaining) : CreateCountdownPostFix(remaining);
    return remaining.TotalDays() < 1 ? CreateCountdownDay(remaining) : CreateCountdown(remaining);
}

} // namespace heartwick
