#include "progression/achievements/PlatformAchievements.h"

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "progression/hobbies/HobbyModel.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"

namespace heartwick
{

namespace
{

constexpr double Million = 1'000'000;

bool IsLover(std::size_t position)
{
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
    return rows == std::ranges::count(Universe::Jobs(), 0, &JobModel::UnlockDLC);
}

bool FinishedEveryHobby()
{
    return std::ranges::all_of(Universe::Hobbies(), [](const HobbyModel& hobby) {
        return HobbyPanel::GetHobbyLevel(hobby.Id) >= hobby.MaxLevel;
    });
}

} // namespace

void PlatformAchievements::Init()
{
    using enum PlatformAchievement;
    const auto add = [this](PlatformAchievement entry, std::string name, Achievements::CheckAchievement check) {
        achievements.push_back({GetID(entry), std::move(name), "", false, std::move(check)});
    };
    const auto addLover = [&](PlatformAchievement entry, GirlName girl) {
        add(entry, fmt::format("Reach Max Lover level with {}.", EnumName(girl)),
            [girl] { return IsLover(RosterPosition(girl)); });
    };

    achievements.clear();
    addLover(ACH_LOVER_DADO, GirlName::Dado);
    addLover(ACH_LOVER_REVUV, GirlName::Revuv);
    addLover(ACH_LOVER_ZODAV, GirlName::Zodav);
    addLover(ACH_LOVER_ZOR, GirlName::Zor);
    addLover(ACH_LOVER_RUDI, GirlName::Rudi);
    addLover(ACH_LOVER_VAZUZI, GirlName::Vazuzi);
    add(ACH_BANK, "In The Bank!", [] { return PlayerResources::Cash() > Million; });
    add(ACH_DATES, "Date-able", [] { return GameState::DateCount > 100; });
    add(ACH_MODEST, "Modest", [] { return GameState::GiftCount > 10'000; });
    add(ACH_HEART, "<3<3<3", [] { return GameState::HeartCount.Value() > 1'000'000; });
    add(ACH_JOBS, "Job-a-holic!", FinishedEveryJob);
    add(ACH_HOBBIES, "Hobby-holic!", FinishedEveryHobby);
    add(ACH_TIME, "Tick Tock Timelord", [] { return GameState::TotalTime > 6000; });
    addLover(ACH_LOVER_VIRIRO, GirlName::Viriro);
    addLover(ACH_LOVER_ZUZIRUV, GirlName::Zuziruv);
    addLover(ACH_LOVER_ZIVAVOD, GirlName::Zivavod);
    addLover(ACH_LOVER_ZUV, GirlName::Zuv);
    addLover(ACH_LOVER_DUVARORI, GirlName::Diduvive);
    addLover(ACH_LOVER_SCALE, GirlName::Scale);
}

void PlatformAchievements::CheckAchievements()
{
    // Before the game has loaded, "every job" and "every hobby" are true of empty tables.
    if (!Initialized() || Universe::PES || !GameState::Initialized)
        return;
    for (PlatformAchievementData& achievement : achievements)
        if (!achievement.Achieved && achievement.Check())
            UnlockAchievement(achievement);
}

void PlatformAchievements::UnlockAchievement(PlatformAchievementData& achievement)
{
    if (!std::exchange(achievement.Achieved, true))
        SetAchievement(achievement.ID);
}

PlatformAchievements::PlatformAchievementData* PlatformAchievements::GetAchievementByID(std::string_view id)
{
    const auto found = std::ranges::find(achievements, id, &PlatformAchievementData::ID);
    return found == achievements.end() ? nullptr : &*found;
}

} // namespace heartwick
