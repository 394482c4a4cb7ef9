/*
 * Builds the platform's achievements from their table, giving each row a test made from its Check
 * and Value, and unlocks those whose test passes. Init must run before the platform's list is
 * merged, since merging marks entries that Init created. CheckAchievements then skips marked
 * entries, and a subclass does the reporting through SetAchievement.
 */
#include "progression/achievements/PlatformAchievements.h"

#include "core/data/HobbyModel.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"

namespace heartwick
{

namespace
{

bool IsLover(std::size_t position)
{
    // A negative position, cast to an unsigned type, becomes huge and fails the size test, so it
    // counts as not reached.
    const auto& girls = Girl::ActiveGirls;
    return position < girls.size() && girls[position] && girls[position]->Love() >= LoveLevel::Lover;
}

// The jobs that come with a character do not count.
bool FinishedEveryJob()
{
    std::ptrdiff_t rows = 0;
    for (const Ref<Job2>& job : Job2::ActiveJobs)
    {
        if (!job || job->Data->UnlockDLC != 0)
            continue;
        if (job->Data->Available && !job->AtLastLevel())
            return false;
        ++rows;
    }
    // Comparing with the table keeps a partly filled ActiveJobs from passing: if the table had 12
    // such jobs and only 5 were present, all at their last level, 5 would not equal 12. A job that
    // is not available skips the level test but is still counted.
    return rows == std::ranges::count(Universe::Jobs(), 0, &JobModel::UnlockDLC);
}

bool FinishedEveryHobby()
{
    return std::ranges::all_of(Universe::Hobbies(), [](const HobbyModel& hobby) {
        return HobbyPanel::GetHobbyLevel(hobby.Id) >= hobby.MaxLevel;
    });
}

// What earns an achievement of the platform, as its row names it; none for a check that the game does not know.
std::optional<Achievements::CheckAchievement> CheckOf(const PlatformAchievementModel& row)
{
    // An unreadable value becomes 0. The comparisons below are strict, so a row asking for 100
    // dates is earned at the 101st.
    const auto mark = [&row] { return ParseNumber<double>(row.Value).value_or(0); };
    if (row.Check == "Lover")
    {
        const GirlName girl = Utilities::GetGirlFromString(row.Value);
        if (girl == GirlName::Unknown)
            return std::nullopt;
        // The position is fixed here, but the character is looked up at each check, so the test
        // can be built before ActiveGirls is filled.
        return [position = RosterPosition(girl)] { return IsLover(static_cast<std::size_t>(position)); };
    }
    if (row.Check == "Cash")
        return [mark = mark()] { return PlayerResources::Cash() > mark; };
    if (row.Check == "Dates")
        return [mark = mark()] { return GameState::DateCount > mark; };
    if (row.Check == "Gifts")
        return [mark = mark()] { return static_cast<double>(GameState::GiftCount) > mark; };
    if (row.Check == "Hearts")
        return [mark = mark()] { return static_cast<double>(GameState::HeartCount.Value()) > mark; };
    if (row.Check == "Time")
        return [mark = mark()] { return GameState::TotalTime > mark; };
    if (row.Check == "EveryJob")
        return FinishedEveryJob;
    if (row.Check == "EveryHobby")
        return FinishedEveryHobby;
    return std::nullopt;
}

} // namespace

void PlatformAchievements::Init()
{
    achievements.clear();
    for (const PlatformAchievementModel& row : Universe::PlatformAchievements)
    {
        if (std::optional<Achievements::CheckAchievement> check = CheckOf(row))
            achievements.push_back({row.Id, row.Name, "", false, std::move(*check)});
        else
            Log::Error("The platform achievement {} asks for {} {}, which the game does not know", row.Id, row.Check,
                       row.Value);
    }
}

void PlatformAchievements::CheckAchievements()
{
    // Before the game has loaded, "every job" and "every hobby" are true of empty tables.
    if (!Initialized() || !Universe::Rules().HasAchievements || !GameState::Initialized)
        return;
    for (PlatformAchievementData& achievement : achievements)
        if (!achievement.Achieved && achievement.Check())
            UnlockAchievement(achievement);
}

void PlatformAchievements::UnlockAchievement(PlatformAchievementData& achievement)
{
    // The mark is set before reporting, so a second call for the same entry reports nothing.
    if (!std::exchange(achievement.Achieved, true))
        SetAchievement(achievement.ID);
}

PlatformAchievements::PlatformAchievementData* PlatformAchievements::GetAchievementByID(std::string_view id)
{
    // The result points into the vector and is valid only until Init refills it.
    const auto found = std::ranges::find(achievements, id, &PlatformAchievementData::ID);
    return found == achievements.end() ? nullptr : &*found;
}

} // namespace heartwick
