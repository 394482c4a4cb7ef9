/*
 * Saves, loads and deletes a job's state in PlayerPrefs, under keys made from its id. StoreState
 * writes all the fields, and StoreStateFast and SaveCurrentTime write parts of them.
 */
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "progression/jobs/Job2.h"

namespace heartwick
{

std::string Job2::SaveName() const
{
    return std::to_string(Data->Id);
}

std::string Job2::Key(std::string_view field) const
{
    // Job 3 keeps its level under "Job3Level". Another format would no longer find saved games.
    return fmt::format("Job{}{}", SaveName(), field);
}

void Job2::SaveCurrentTime()
{
    PlayerPrefs::SetFloat(Key("Time"), currentTime);
}

void Job2::StoreStateFast() const
{
    PlayerPrefs::SetInt(Key("Level"), Level);
    PlayerPrefs::SetLong(Key("Experience"), experience);
}

void Job2::StoreState()
{
    StoreStateFast();
    PlayerPrefs::SetInt(Key("Active"), IsActive);
    SaveCurrentTime();
    // Despite its name, the key says that the job is unlocked.
    PlayerPrefs::SetInt(Key("Locked"), !locked);
    PlayerPrefs::SetInt(Key("Gilded"), Gilded);
}

void Job2::LoadState()
{
    if (!GameState::Initialized)
        return;
    JoinActiveJobs();
    DisableJob();

    // Level indexes States, so it is clamped before State() is used for the time below.
    Level = std::clamp(PlayerPrefs::GetInt(Key("Level")), 0, MaxLevel());
    Gilded = PlayerPrefs::GetInt(Key("Gilded")) == 1;
    experience = std::max<std::int64_t>(0, PlayerPrefs::GetLong(Key("Experience")));
    const float savedTime = PlayerPrefs::GetFloat(Key("Time"));
    // A NaN fails the test and becomes 0, and 12 saved seconds of a 10 second cycle become 10.
    currentTime = savedTime > 0 ? std::min(savedTime, State().TimeToComplete) : 0;
    if (PlayerPrefs::GetInt(Key("Locked")) == 1 || currentTime != 0)
        playedUnlockParticles = true;

    CheckLock();
    UpdateInfo();
    // A job that was running stays stopped if its blocks are no longer free or its requirements no
    // longer met.
    if (PlayerPrefs::GetInt(Key("Active")) == 1 && HasEnoughFreeTime() && IsUnlocked())
        EnableJob();
}

void Job2::ClearState(bool keepGilding) const
{
    // Only the saved keys go; the job in memory keeps its values.
    for (const char* field : {"Active", "Time", "Locked", "Level"})
        PlayerPrefs::DeleteKey(Key(field));
    PlayerPrefs::DeleteKey(Key("Experience"), true);
    if (!keepGilding)
        PlayerPrefs::DeleteKey(Key("Gilded"));
}

} // namespace heartwick
