#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

#include <functional>
#include <optional>
#include <string_view>

namespace heartwick
{

// What the characters and the album ask of the features above them: the hobbies, the limited-time events, the goals
// and the achievements. Those answer once the game has registered them (progression/RomanceAnswers.cpp).
struct ProgressRequests
{
    // The level of the player's hobby with this id; nothing while he has no such hobby.
    static inline Request<std::optional<int>(int)> HobbyLevel{"ProgressRequests::HobbyLevel"};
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
