#pragma once

#include "core/Prelude.h"

#include <functional>
#include <optional>
#include <string_view>

namespace heartwick
{

// What the characters and the album ask of the features above them: the hobbies, the limited-time events, the goals
// and the achievements. Those answer once the game has registered them (progression/RomanceAnswers.cpp); until then
// the player has no hobby and holds no event's reward, and a request does nothing.
struct ProgressRequests
{
    // The level of the player's hobby with this id; nothing while he has no such hobby.
    static inline std::function<std::optional<int>(int)> HobbyLevel = [](int) { return std::optional<int>{}; };
    // Whether the player holds the reward of the limited-time event with this id.
    static inline std::function<bool(int)> EventWon = [](int) { return false; };
    // The first of the events that share this one's package; an unknown id gives itself.
    static inline std::function<short(int)> EarliestEquivalentEvent = [](int id) { return static_cast<short>(id); };
    // The pin-ups that come with a character the player holds become his too.
    static inline Event<> AwardPinups;
    // The icon of a reward by its word, such as "diamond", in the look of the running event.
    static inline std::function<SpritePtr(std::string_view)> RewardIcon = [](std::string_view) { return SpritePtr{}; };
    // A character's level rose: the achievements count everything again.
    static inline Event<> CountAchievements;
};

} // namespace heartwick
