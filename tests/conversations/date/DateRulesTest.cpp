/*
 * Checks the arithmetic of a date's result and the reading of the tags on a line, with plain
 * values and no engine. Grade and affection are run over tables of cases whose failure message
 * gives the inputs. The tags go through a small helper that puts them on one line of dialogue,
 * whose id then turns up in the faults.
 */
#include "conversations/date/DateRules.h"
#include "conversations/date/LineTags.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DateRules, GradesTheMoodInQuartersOfTheTop)
{
    // The cases fit a quarter cut to a whole number: 10 / 4 gives 2, so A lies above 6, B above 4
    // and C above 2. With a top of 12 the quarter is 3 and 9 is still a B, and with a top of 3 it
    // is 0, so a mood of 1 is already an A.
    const struct
    {
        int Mood;
        int MaxMood;
        const char* Grade;
    } cases[] = {
        {10, 10, "S"}, {7, 10, "A"},  {5, 10, "B"}, {3, 10, "C"}, {1, 10, "D"}, {0, 10, "F"},
        {14, 10, "S"}, {-3, 10, "F"}, {6, 10, "B"}, {4, 10, "C"}, {2, 10, "D"}, {9, 12, "B"},
        {10, 12, "A"}, {3, 3, "S"},   {2, 3, "A"},  {1, 3, "A"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DateRules::Grade(each.Mood, each.MaxMood), each.Grade) << each.Mood << " of " << each.MaxMood;
}

TEST(DateRules, RoundsAffectionUpFromTheUnboundedMood)
{
    // A third of 100 is 33.3 and pays 34. Moods past the top or below zero scale on, a top mood of
    // 0 pays 0 instead of dividing, and a product too large for 64 bits stops at INT64_MAX.
    const struct
    {
        std::int64_t MaxAffection;
        int MaxMood;
        int Mood;
        std::int64_t Affection;
    } cases[] = {
        {0, 10, 10, 0},     {0, 10, 25, 0},     {100, 10, 10, 100}, {100, 3, 1, 34},
        {100, 10, 15, 150}, {100, 10, -2, -20}, {1000, 0, 5, 0},    {INT64_MAX, 1, 10, INT64_MAX},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DateRules::Affection(each.MaxAffection, each.MaxMood, each.Mood), each.Affection)
            << each.MaxAffection << " " << each.MaxMood << " " << each.Mood;
}

TEST(DateRules, ReadsTheTagsOfALineAndNamesThoseItCannot)
{
    const auto read = [](DialogueText::Metadata tags) {
        return DateRules::ReadLineTags(DialogueText::CharacterText("Revuv", "revuv_date_1", std::move(tags)));
    };
    // The colour tag is unknown and leaves no fault.
    const LineEffects all = read({{"transition", "Pool Night"},
                                  {"animation", "wave"},
                                  {"mood", "-2"},
                                  {"achievement", "241"},
                                  {"voiceover", "RD_01"},
                                  {"colour", "blue"}});
    EXPECT_EQ(all.Transition, "Pool Night");
    EXPECT_EQ(all.Animation, "wave");
    EXPECT_EQ(all.MoodChange, -2);
    EXPECT_EQ(all.Achievement, 241);
    EXPECT_EQ(all.Voiceover, "RD_01");
    EXPECT_TRUE(all.Faults.empty());

    const LineEffects none = read({});
    EXPECT_FALSE(none.Transition || none.Animation || none.MoodChange || none.Achievement || none.Voiceover);

    // The content build lets through the tags of this list alone, so each must do something of its own.
    for (const std::string_view tag : LineTags::All)
    {
        // The value 1 reads both as text and as a number, so it suits every tag in the list.
        const LineEffects one = read({{std::string(tag), "1"}});
        EXPECT_TRUE(one.Transition || one.Animation || one.MoodChange || one.Achievement || one.Voiceover) << tag;
    }

    // Achievement ids are 16-bit, so 40000 is past the limit of 32767 and is refused like a word
    // would be.
    const LineEffects bad = read({{"mood", "lots"}, {"achievement", "40000"}});
    EXPECT_FALSE(bad.MoodChange);
    EXPECT_FALSE(bad.Achievement);
    EXPECT_EQ(bad.Faults, (std::vector<std::string>{"Invalid mood lots on \"revuv_date_1\"",
                                                    "Invalid achievement 40000 on \"revuv_date_1\""}));
}

} // namespace
} // namespace heartwick
