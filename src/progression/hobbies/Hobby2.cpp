/*
 * Runs a hobby's rules and its saved state. EnableHobby takes the time blocks and registers the
 * hobby with GameState for PerformUpdate, which adds the elapsed time and, on a new level, sets
 * Level; the listener that LoadState attaches then saves and shows it. DisableHobby gives the
 * blocks back and unregisters. Init has to come first, because the rest relies on Data and the
 * level times, and LoadState before play, because without its listener a new level is not saved.
 */
#include "progression/hobbies/Hobby2.h"

#include "content/integration/VantrelIntegration.h"
#include "core/economy/FreeTime.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "presentation/navigation/PanelScript.h"
#include "progression/activities/Activity.h"
#include "progression/hobbies/HobbyAvatar.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/hobbies/HobbyRules.h"
#include "progression/jobs/Job2.h"
#include "romance/gifts/TimePurchase.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

constexpr float ReminderSeconds = 2;

Ref<Hobby2> FirstRunningHobby()
{
    for (const auto& [id, hobby] : HobbyPanel::Hobbies)
        if (hobby && hobby->Enabled())
            return hobby;
    return nullptr;
}

// The hobbies' tab tells of a new hobby once the guide has opened every tab.
void ShowHobbyNotification()
{
    if (TutorialProgress::Stage() > GuideStage::AllActive)
        PanelScript::ShowTabDot("HobbyBTN", true);
}

} // namespace

void Hobby2::Init(const HobbyModel& hobby)
{
    // Only the address is kept, so the table entry must outlive the row.
    Data = &hobby;
    states = HobbyLevelTimes(hobby);
    FindChildren();
}

void Hobby2::JoinActiveHobbies()
{
    // Start and LoadState both come here, in either order, so the row is added only when it is not
    // listed yet.
    std::erase(ActiveHobbies, Ref<Hobby2>());
    if (std::ranges::count(ActiveHobbies, Ref(this)) == 0)
        ActiveHobbies.emplace_back(this);
}

double Hobby2::BaseTime() const
{
    // A level outside the table counts as practically endless, which keeps the share of it that is
    // done near zero.
    const int level = Level.Value();
    return level >= 0 && level <= Data->MaxLevel ? states[level] : std::numeric_limits<double>::max();
}

void Hobby2::Unlock(bool spawnParticles)
{
    // Cleared before ShowUnlocked, which shows the remaining time only on a row that is no longer
    // locked.
    locked = false;
    // The flag is the reverse of the argument: false here makes the row's next Update celebrate.
    playedUnlockParticles = !spawnParticles;
    AvailableHobbies.insert(Data->Id);
    ShowUnlocked();
    ShowHobbyNotification();
}

void Hobby2::DebugUnlock()
{
    if (VantrelIntegration::IsTestDevice())
        Unlock(false);
}

UpdateType Hobby2::PerformUpdate(float dt)
{
    if (!isActive)
        return UpdateType::None;

    // Gilding stretches the elapsed time, not the level: with a multiplier of 4, a frame of 0.5
    // seconds counts as 2.
    const HobbyProgress progress =
        PractiseHobby(states, {Level.Value(), currentTime}, Gilded ? dt * GildedMultiplier() : dt);
    // Stored before Level.Set, because the level's listener redraws the bar from currentTime at
    // once.
    currentTime = progress.CurrentTime;
    if (progress.Level == Level.Value())
        return UpdateType::None;

    Level.Set(progress.Level);
    if (AtMaxLevel())
        DisableHobby();
    AnnounceNewLevel();
    return UpdateType::Skill;
}

void Hobby2::AnnounceNewLevel()
{
    Job2::CheckNewJobsUnlocked();
    if (const Ref<Girls> screen = Girls::Current())
    {
        screen->SetGirl();
        screen->CheckUnlockGirls();
    }
    GameState::UpdateAchievements = true;
}

bool Hobby2::HasEnoughFreeTime() const
{
    return FreeTime::Free() >= Data->TimeBlocks;
}

void Hobby2::EnableHobby()
{
    // A second start would allocate the time blocks twice. Whether enough of them are free is for
    // the caller to check, as ToggleHobby and LoadState do.
    if (isActive || AtMaxLevel())
        return;
    FreeTime::AllocateHobbyTime(Data->TimeBlocks, *Data);
    isActive = true;
    GameState::RegisterUpdate(this);
    GameState::UpdateAchievements = true;
    HobbyAvatar::ActiveHobby = this;
    ShowRunning();
}

void Hobby2::DisableHobby()
{
    if (!isActive)
        return;
    FreeTime::FreeHobbyTime(*Data);
    // Has to be false before FirstRunningHobby searches, or the search could return this very
    // hobby.
    isActive = false;
    GameState::UnregisterUpdate(this);
    if (HobbyAvatar::ActiveHobby == this)
        HobbyAvatar::ActiveHobby = FirstRunningHobby();
    GameState::UpdateAchievements = true;
    ShowStopped();
}

void Hobby2::ToggleHobby()
{
    GameState::currentState->At<HobbyAvatar>("Hobbies").LastToggledHobby = this;
    if (isActive)
        DisableHobby();
    else if (HasEnoughFreeTime())
        EnableHobby();
    else if (!AtMaxLevel())
    {
        reminderTime = ReminderSeconds;
        // A hobby of 3 blocks with 1 free asks for the missing 2. It does not start here; that
        // takes another toggle.
        TimePurchase::Offer(Data->TimeBlocks - FreeTime::Free());
    }
    StoreState();
    GameState::QueueSave();
}

void Hobby2::AddMultiplier()
{
    AddMultiplierSilent();
    Activity::Celebrate(GetNode());
}

void Hobby2::AddMultiplierSilent()
{
    Gilded = true;
    StoreState();
    ShowGilding();
    HobbyAvatar::UpdateGildState();
}

void Hobby2::Reset()
{
    isActive = false;
    currentTime = 0;
    progressBar->SetFillAmount(0);
    ClearCountdown();
}

std::string Hobby2::Key(std::string_view field) const
{
    return fmt::format("Hobby{}{}", Data->Id, field);
}

void Hobby2::SaveCurrentTime()
{
    PlayerPrefs::SetLong(Key("TimeL"), SaturateCast<std::int64_t>(currentTime));
}

void Hobby2::StoreState()
{
    PlayerPrefs::SetInt(Key("Active"), isActive);
    PlayerPrefs::SetInt(Key("MultiplierCount"), Gilded);
    SaveCurrentTime();
}

void Hobby2::LoadState()
{
    JoinActiveHobbies();
    // Gives back the blocks that a running hobby holds before a reload, so that they can count as
    // free in the check further down.
    DisableHobby();

    // Older saves kept the time as a float, under another key.
    const std::int64_t wholeSeconds = PlayerPrefs::GetLong(Key("TimeL"));
    const double savedTime = wholeSeconds != 0 ? static_cast<double>(wholeSeconds) : PlayerPrefs::GetFloat(Key("Time"));
    Gilded = PlayerPrefs::GetInt(Key("MultiplierCount")) == 1;
    // With the earlier listener still attached, setting the level would write back what was just
    // read, and each reload would add one more listener.
    Level.RemoveAllListeners();
    Level.Set(std::clamp(PlayerPrefs::GetInt(Key("Level")), 0, Data->MaxLevel));
    // Needs the level set just above, since BaseTime depends on it. On a level of 600 seconds a
    // saved 900 becomes 600; a negative time, or the last level, gives 0.
    currentTime = savedTime > 0 && !AtMaxLevel() ? std::min(savedTime, BaseTime()) : 0;

    if (AtMaxLevel())
        PlayerPrefs::SetInt(Key("Active"), 0);
    else if (PlayerPrefs::GetInt(Key("Active")) == 1 && HasEnoughFreeTime())
        EnableHobby();

    Level.AddListener(this, [this](int level) {
        PlayerPrefs::SetInt(Key("Level"), level);
        ShowLevel();
    });
}

void Hobby2::ClearState(bool keepGilding) const
{
    PlayerPrefs::DeleteKey(Key("Active"));
    if (!keepGilding)
        PlayerPrefs::DeleteKey(Key("MultiplierCount"));
    PlayerPrefs::DeleteKey(Key("TimeL"), true);
    PlayerPrefs::DeleteKey(Key("Level"), true);
    // Left behind, the older key would give the same head start after every reset.
    PlayerPrefs::DeleteKey(Key("Time"));
}

} // namespace heartwick
