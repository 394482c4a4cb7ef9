/*
 * Shows one speech at a time and turns closing it into the next step of the screen. Init fills the
 * labels, pays the hearts at once and sets the pop-in clock; Update then scales the box and drops
 * it when another character is selected. OnClose either accepts a level-up offer or calls SetGirl.
 * `Hidden` outlives a single speech, so a box the player folded stays folded for the next ordinary
 * one.
 */
#include "romance/screen/InteractionBox.h"

#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/audio/AudioSource.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/motion/Easings.h"
#include "presentation/motion/Pulsing.h"
#include "presentation/sound/Voiceover.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "romance/screen/Readouts.h"

namespace heartwick
{
namespace
{

// In seconds from a greeting's start.
constexpr float PopInStart = 0.5f;
constexpr float PopInEnd = 1;

constexpr Color CloseTextColor = Color::FromBytes(93, 142, 145);

} // namespace

void InteractionBox::Describe(Fields& fields)
{
    fields("SpeechText", SpeechText);
    fields("NameText", NameText);
    fields("LevelUpSprite", LevelUpSprite);
    fields("NormalSprite", NormalSprite);
}

void InteractionBox::Awake()
{
    Translations::CurrentLanguage.AddLateListener(this, [this](int) { OnLangUpdateInitialGreeting(); });
}

void InteractionBox::Init(Girl& girl, const Speech& speech)
{
    activeGirl = girl;
    LevelUp = speech.LevelUp;
    showsGreeting = speech.IsGreeting;
    NameText->SetText(Translations::TranslateBoyName(girl.GetGirlName()));
    SpeechText->SetText(speech.Text);

    // An ordinary speech starts at the end of the pop-in, so Update gives it full scale from its
    // first frame.
    currentTime = speech.IsGreeting ? 0 : PopInEnd;
    GetNode().SetScale(speech.IsGreeting ? 0.0f : 1.0f);
    GetNode().SetActive(true);

    // A character with all hearts is paid nothing. A level-up hides the hearts but still pays them
    // below.
    const std::int64_t payout = girl.HasAllHearts() ? 0 : speech.HeartPayout;
    showsPayout = payout != 0 && !LevelUp;
    At<Label>("Heart Text").SetText(Format("x {0}", Readouts::HeartAmount(payout)));
    ShowAcceptButton(speech);
    At("Hide Button").SetActive(!LevelUp);
    // A level-up offer is shown even when the player has folded the box, and leaves `Hidden` as it
    // was.
    UpdateOpacity(Hidden && !LevelUp);

    if (payout > 0)
    {
        girl.AddHearts(payout);
        GameState::QueueSave();
    }
}

void InteractionBox::ShowAcceptButton(const Speech& speech)
{
    Node& button = At("Accept Button");
    button.Get<Image>()->SetSprite(LevelUp ? LevelUpSprite : NormalSprite);
    button.Get<Pulsing>()->SetEnabled(LevelUp);
    if (!LevelUp)
        button.SetScale(1);

    Label& label = button.At<Label>("Accept Text");
    label.SetColor(LevelUp ? Color::White() : CloseTextColor);
    label.SetText(speech.ButtonText.empty() ? Translations::GetTranslation("uielement_29", "Close")
                                            : speech.ButtonText);
}

void InteractionBox::Update()
{
    if (Girls::CurrentGirl != activeGirl)
    {
        // The offer belonged to the previous character, so it lapses instead of being accepted.
        LevelUp = false;
        GetNode().SetActive(false);
        return;
    }
    // At 0.75 seconds the share is (0.75 - 0.5) / 0.5 = 0.5; before 0.5 seconds the clamp keeps
    // the box at scale 0.
    GetNode().SetScale(JuicyTansyEasings::Cubic::InOut(Clamp01((currentTime - PopInStart) / (PopInEnd - PopInStart))));
    currentTime = std::min(currentTime + Clock::DeltaTime(), PopInEnd);
}

void InteractionBox::OnClose()
{
    showsGreeting = false;
    GetNode().SetActive(false);
    // The flag is cleared before OnClickAccept runs, so an Init during that call keeps the value
    // it sets.
    if (std::exchange(LevelUp, false))
    {
        Voiceover::Current()->VoiceoverSource->Stop();
        Girls::Current()->OnClickAccept();
    }
    else
    {
        Girls::Current()->SetGirl();
    }
}

void InteractionBox::OnLangUpdateInitialGreeting()
{
    if (!showsGreeting || !activeGirl)
        return;
    SpeechText->SetText(activeGirl->LastGreeting());
    At<Label>("Accept Button/Accept Text").SetText(Translations::GetTranslation("uielement_29", "Close"));
}

void InteractionBox::Toggle()
{
    if (LevelUp)
        return;
    Hidden = !Hidden;
    UpdateOpacity(Hidden);
}

void InteractionBox::UpdateOpacity(bool hidden)
{
    for (const std::string_view part : {"Popup", "Body", "Name", "Accept Button"})
        At(part).SetActive(!hidden);
    for (const std::string_view part : {"Hearts", "Heart Value Icon", "Heart Text"})
        At(part).SetActive(!hidden && showsPayout);
    At("Hide Button/Icon").SetRotation(hidden ? 180.0f : 0.0f);
}

} // namespace heartwick
