#pragma once

#include <cstdint>

// The hearts that each interaction pays. `skill` is the player's level in the character's favourite skill.
namespace heartwick::Payouts
{

std::int64_t Talk(int skill);
// `lovers` counts the characters whom the player has taken to the event's top level.
std::int64_t TalkInEvent(int skill, int lovers);
// A tap on the portrait.
std::int64_t Tap(int skill);
std::int64_t Gifts(std::int64_t heartsEach, int quantity, std::int64_t heartRequirement);

} // namespace heartwick::Payouts
