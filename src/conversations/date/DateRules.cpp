/*
 * Holds the date's arithmetic and text rules as functions without state of their own: grade,
 * affection, the hearts bar, the gradual reveal of a line, and the reading of its tags.
 * HeartsFillWidth gives the width that FullHearts takes to count hearts. ReadLineTags collects bad
 * values as faults rather than throwing, so one bad tag does not stop the others from being read.
 */
#include "conversations/date/DateRules.h"
#include "conversations/date/LineTags.h"

#include "engine/base/Numbers.h"

#include "engine/base/Strings.h"
#include <algorithm>

#include <cmath>
#include <fmt/format.h>

namespace heartwick
{

std::string DateRules::Grade(int mood, int maxMood)
{
    // Integer division rounds the quarter down: a maxMood of 50 gives 12, so A starts at 37, B at
    // 25, C at 13 and D at 1.
    const int quarter = maxMood / 4;
    if (mood >= maxMood)
        return "S";
    if (mood > 3 * quarter)
        return "A";
    if (mood > 2 * quarter)
        return "B";
    if (mood > quarter)
        return "C";
    if (mood <= 0)
        return "F";
    return "D";
}

std::int64_t DateRules::Affection(std::int64_t maxAffection, int maxMood, int mood)
{
    if (maxAffection == 0 || maxMood == 0)
        return 0;
    const double perMood = static_cast<double>(maxAffection) / maxMood;
    // Rounds up, so a small mood still earns something: 100 affection over 30 mood gives 34 at
    // mood 10. The cast holds a result too large for the integer at its limit.
    return engine::SaturateCast<std::int64_t>(std::ceil(perMood * mood));
}

namespace
{

constexpr std::string_view HiddenColour = "<color=#00000000>";

// In UTF-8, the bytes after a character's first have 10 as their top bits.
bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

float DateRules::HeartsFillWidth(int mood, int maxMood, float barWidth, float minFillWidth)
{
    if (mood <= 0 || maxMood <= 0)
        return 0;
    // The first point fills the minimum width and each further one adds a step. With a bar of 300,
    // a minimum of 60 and a maxMood of 12, the step is 20: mood 1 gives 60 and mood 12 gives 280.
    const float perMood = (barWidth - minFillWidth) / static_cast<float>(maxMood);
    return minFillWidth + perMood * static_cast<float>(mood - 1);
}

int DateRules::FullHearts(float fillWidth, float barWidth, int hearts, int mood, int maxMood)
{
    // A heart counts once the fill is within this much of its end.
    constexpr float Reach = 30;
    if (hearts <= 0 || barWidth <= 0)
        return 0;
    const float perHeart = barWidth / static_cast<float>(hearts);
    const int reached = std::clamp(engine::SaturateCast<int>(std::floor((fillWidth + Reach) / perHeart)), 0, hearts);
    // The last heart is kept back until the mood is full. In a bar of 300 with 5 hearts, a fill of
    // 280 reaches (280 + 30) / 60, so all 5 count at full mood, but 4 below it.
    return mood < maxMood ? std::min(reached, hearts - 1) : reached;
}

std::size_t DateRules::CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

// Counts whole characters, those of tags included, and keeps the rest in the string under a fully
// transparent colour. For "Hi <b>you</b>" with 4 shown, the cut falls inside the tag and moves
// from 4 to 6, so that the tag is not split.
std::string DateRules::RevealedText(std::string_view text, std::size_t shown)
{
    std::size_t cut = 0;
    for (std::size_t characters = 0; cut < text.size() && characters < shown; ++characters)
        for (++cut; cut < text.size() && IsContinuationByte(text[cut]); ++cut)
        {
        }
    // Inside a tag the cut moves to its end.
    if (const std::size_t open = text.rfind('<', cut == 0 ? 0 : cut - 1); open != std::string_view::npos && cut > open)
        if (const std::size_t close = text.find('>', open); close != std::string_view::npos && close >= cut)
            cut = close + 1;
    if (cut >= text.size())
        return std::string(text);
    return fmt::format("{}{}{}</color>", text.substr(0, cut), HiddenColour, text.substr(cut));
}

namespace
{

// Where a tag stands, for a fault's message: its line when that is known, else the line that it belongs to.
std::string PlaceOf(const DialogueText& text, std::string_view tag)
{
    const auto line = text.TagLines.find(tag);
    return line != text.TagLines.end() ? fmt::format("line {}", line->second) : fmt::format("\"{}\"", text.MainText);
}

} // namespace

LineEffects DateRules::ReadLineTags(const DialogueText& text)
{
    LineEffects effects;
    effects.Transition = text.TryGetMeta(LineTags::Transition);
    effects.Animation = text.TryGetMeta(LineTags::Animation);
    if (const auto mood = text.TryGetMeta(LineTags::Mood))
    {
        effects.MoodChange = engine::ParseNumber<std::int32_t>(*mood);
        // An unreadable number leaves MoodChange empty and is reported with its place.
        if (!effects.MoodChange)
            effects.Faults.push_back(fmt::format("Invalid mood {} on {}", *mood, PlaceOf(text, LineTags::Mood)));
    }
    if (const auto achievement = text.TryGetMeta(LineTags::Achievement))
    {
        effects.Achievement = engine::ParseNumber<std::int16_t>(*achievement);
        if (!effects.Achievement)
            effects.Faults.push_back(
                fmt::format("Invalid achievement {} on {}", *achievement, PlaceOf(text, LineTags::Achievement)));
    }
    effects.Voiceover = text.TryGetMeta(LineTags::Voiceover);
    return effects;
}

} // namespace heartwick
