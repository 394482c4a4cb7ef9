#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

#include <functional>
#include <optional>
#include <string_view>

namespace heartwick
{

// How the player's active jobs stand, as "Max Level All Jobs" reads them.
struct JobsStanding
{
    // A job whose entry is gone counts as finished here, and not in `AtLastLevel`.
    bool AllAtLastLevel = false;
    // The jobs at their last level, leaving out the one that the request names.
    int AtLastLevel = 0;
    // Every entry of the active jobs.
    int Active = 0;
};

// What the characters, their requirements and the album ask of the features above them: the jobs, the hobbies, the
// limited-time events, the goals and the achievements. Those answer once the game has registered them
// (progression/RomanceAnswers.cpp).
struct ProgressRequests
{
    // The level of the player's hobby with this id; nothing while he has no such hobby.
    static inline Request<std::optional<int>(int)> HobbyLevel{"ProgressRequests::HobbyLevel"};
    // The level of the active job with this id as the player counts it, from 1; 0 for a job never worked.
    static inline Request<int(int)> WorkedLevel{"ProgressRequests::WorkedLevel"};
    // How the active jobs stand, not counting the job with this id among those at their last level.
    static inline Request<JobsStanding(int)> ActiveJobs{"ProgressRequests::ActiveJobs"};
    // The achievements that the player has earned; 0 while the game has no achievements' screen.
    static inline Request<int()> AchievementsEarned{"ProgressRequests::AchievementsEarned"};
    // Whether the player holds the reward of the limited-time event with this id.
    static inline Request<bool(int)> EventWon{"ProgressRequests::EventWon"};
    // The first of the events that share this one's package; an unknown id gives itself.
    static inline Request<short(int)> EarliestEquivalentEvent{"ProgressRequests::EarliestEquivalentEvent"};
    // The pin-ups that come with a character the player holds become his too.
    static inline Request<void()> AwardPinups{"ProgressRequests::AwardPinups"};
    // The icon of a reward by its word, such as "diamond", in the look of the running event.
    static inline Request<SpritePtr(std::string_view)> RewardIcon{"ProgressRequests::RewardIcon"};
    // A character's level rose: the achievements count everything again.
    static inline Request<void()> CountAchievements{"ProgressRequests::CountAchievements"};
};

} // namespace heartwick
