#pragma once

#include "conversations/date/DialogueNode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

// What the tags before a line ask of the date scene, in the order in which they are applied.
struct LineEffects
{
    std::optional<std::string> Transition;
    std::optional<std::string> Animation;
    std::optional<int> MoodChange;
    std::optional<std::int16_t> Achievement;
    std::optional<std::string> Voiceover;
    // Tags whose values could not be read, worded for the log.
    std::vector<std::string> Faults;
};

// The rules of a date: its grade, what it is worth, and what a line's tags do.
namespace DateRules
{

// "S" at or above the top mood, down to "F" at or below zero, in quarters of the top mood.
std::string Grade(int mood, int maxMood);
// The affection that a mood is worth when the top mood is worth `maxAffection`, rounded up.
std::int64_t Affection(std::int64_t maxAffection, int maxMood, int mood);
LineEffects ReadLineTags(const DialogueText& text);
// The hearts bar: how wide its fill is at a mood, and how many of its hearts show full at a width. The last heart
// waits for the top mood, however wide the fill.
float HeartsFillWidth(int mood, int maxMood, float barWidth, float minFillWidth);
int FullHearts(float fillWidth, float barWidth, int hearts, int mood, int maxMood);
// The typewriter's count: characters, not bytes, and markup counts too.
std::size_t CharacterCount(std::string_view text);
// The line with its first `shown` characters showing. The rest is there but clear, so that the words keep their
// places as they appear; a tag that is reached shows whole.
std::string RevealedText(std::string_view text, std::size_t shown);

} // namespace DateRules

} // namespace heartwick
