/*
 * Keeps a hobby's row in step with its state. Changes of state call the Show methods directly,
 * while Update handles what moves with time: the bar, the countdown, the icon and a pending unlock
 * celebration. FindChildren must have run before the bar or the labels are drawn, since the
 * drawing relies on the references it stores. A locked row skips the work of Update altogether.
 */
#include "core/format/Text.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "progression/activities/Activity.h"
#include "progression/gilding/HobbyGild.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyRules.h"

namespace heartwick
{

namespace
{

constexpr Color StoppedTint = Color::FromBytes(202, 67, 240);
constexpr float UngildedAlpha = 0.5f;
// A late level takes days, and its bar need not be drawn anew in every frame of them.
constexpr float SmallestFillStep = 0.005f;

} // namespace

std::string Hobby2::GetTime(std::int64_t seconds)
{
    return HobbyCountdownText(seconds);
}

void Hobby2::Describe(Fields& fields)
{
    fields("Checkbox", Checkbox);
    fields("PlayIcon", PlayIcon);
    fields("PauseIcon", PauseIcon);
    fields("UnlockedBackground", UnlockedBackground);
    fields("UnlockedIcon", UnlockedIcon);
    fields("UnlockedProgress", UnlockedProgress);
}

void Hobby2::FindChildren()
{
    progressBar = At<Image>("Progress Bar");
    remainingText = At<Label>("Remaining Time Text");
    levelText = At<Label>("Level Text");
}

// A hidden row lets its labels go stale, and catches up here.
void Hobby2::OnEnable()
{
    // The row may be enabled before Init has given it a table entry, and ShowLevel reads Data.
    if (Data)
        ShowLevel();
}

void Hobby2::Start()
{
    JoinActiveHobbies();
    ShowLevel();
    Translations::CurrentLanguage.AddListener(this, [this](int) { TranslateRow(); });
    At<Button>("Plus Button").OnClick.AddListener(this, [this] { HobbyGild::Instance().Init(*this); });
}

void Hobby2::Update()
{
    if (locked)
        return;
    if (isActive)
    {
        // The difference counts in both directions, so a bar that has to fall back moves too. On a
        // level of 86400 seconds one step is 432 seconds.
        if (std::abs(ShareOfLevel() - progressBar->FillAmount()) > SmallestFillStep)
            progressBar->SetFillAmount(ShareOfLevel());
        reminderTime = 0;
    }
    // The exchange sets the flag while reading it, so one unlock celebrates once, and only when
    // the row gets its update.
    if (!std::exchange(playedUnlockParticles, true))
        Activity::Celebrate(GetNode());
    ShowCountdown();
    icon.Update();
}

float Hobby2::ShareOfLevel() const
{
    return ToFloat(currentTime / BaseTime());
}

void Hobby2::TranslateRow()
{
    At<Label>("Hobby Title Text").SetText(Translations::GetHobbyTitle(Data->Id));
    At<Label>("Stat Payout Text").SetText(Format("+ {0}", Translations::TranslateSkill(Data->Id)));
}

void Hobby2::ShowLevel()
{
    if (!IsActiveAndEnabled())
        return;
    levelText->SetText(ToText(Level.Value()));
    progressBar->SetFillAmount(ShareOfLevel());
    remainingText->GetNode().SetActive(!locked && !AtMaxLevel());
}

void Hobby2::ShowUnlocked()
{
    Get<Image>()->SetSprite(UnlockedBackground);
    Get<Button>()->SetInteractable(true);
    At<Image>("Level Image").SetSprite(UnlockedIcon);
    At<Image>("Progress Background").SetSprite(UnlockedProgress);
    At("Lock").SetActive(false);
    At("Icon").SetActive(true);
    At("Plus Button").SetActive(true);
    ShowGilding();
    ShowLevel();
    // A hobby that is already running keeps its running look; ShowStopped would tint the row and
    // wipe its countdown.
    if (!isActive)
        ShowStopped();
}

void Hobby2::ShowGilding()
{
    At<Image>("Plus Button").SetAlpha(Gilded ? 1 : UngildedAlpha);
}

void Hobby2::ShowRunning()
{
    Get<Image>()->SetColor(Color::White());
    icon.Flash(At<Image>("Icon"), PlayIcon);
}

void Hobby2::ShowStopped()
{
    Get<Image>()->SetColor(StoppedTint);
    icon.Show(At<Image>("Icon"), AtMaxLevel() ? Checkbox : PauseIcon);
    ClearCountdown();
}

// A stopped hobby shows how long the rest of its level would take.
void Hobby2::ShowCountdown()
{
    if (reminderTime > 0)
    {
        reminderTime = std::max(0.0f, reminderTime - Clock::DeltaTime());
        if (reminderTime == 0)
            remainingText->SetText("");
        return;
    }
    // Gilding shortens the wait that is shown: 100 seconds left at a speed factor of 2 read as 50.
    const auto seconds = SaturateCast<std::int64_t>((BaseTime() - currentTime) / Gilding::SpeedFactor(Gilded));
    // Compares with the last value shown and remembers the new one, so the label is written when
    // the whole second changes and not in every frame.
    if (seconds != std::exchange(lastRemaining, seconds))
        remainingText->SetText(GetTime(seconds));
}

void Hobby2::ClearCountdown()
{
    remainingText->SetText("");
    // No remaining time is negative, so the next comparison in ShowCountdown is sure to differ and
    // fills the emptied label again.
    lastRemaining = -1;
}

} // namespace heartwick
