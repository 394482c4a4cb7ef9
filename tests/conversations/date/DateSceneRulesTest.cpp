/*
 * Checks the rules that a date scene applies while it plays: which animation tracks an id stands
 * for, how the hearts bar fills, how a line is typed out, which achievements are granted and how
 * loud a volume is. Nearly all of it works on plain values. The achievement rules alone need an
 * engine, because ReadField wants a node to read against.
 */
#include "conversations/date/AchievementStatTracker.h"
#include "conversations/date/AnimationData.h"
#include "conversations/date/AudioManager.h"
#include "conversations/date/DateRules.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(AnimationData, ReadsTheTracksOfEachIdAndRefusesAMalformedTable)
{
    // A row has five cells: the id comes first and the tracks are the third, fourth and fifth.
    // Empty rows, rows of spaces and rows with a blank id are skipped, which leaves three of the
    // six. Spaces around a track name are kept.
    const AnimationData table = AnimationData::Parse("wave`hello`nod`happy`wave\n"
                                                     "\n"
                                                     "  \n"
                                                     "nod only`a motion`nod``\n"
                                                     "` blank id`nod`happy`wave\n"
                                                     "spaced`kept as written` shake ``\n");
    EXPECT_EQ(table.Size(), 3);
    const auto wave = table.TryGetInfo("wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Animation, "nod");
    EXPECT_EQ(wave->Expression, "happy");
    EXPECT_EQ(wave->Pose, "wave");
    const auto nod = table.TryGetInfo("nod only");
    ASSERT_TRUE(nod);
    EXPECT_EQ(nod->Animation, "nod");
    EXPECT_FALSE(nod->Expression) << "a blank cell leaves its track alone";
    EXPECT_FALSE(nod->Pose);
    EXPECT_EQ(table.TryGetInfo("spaced")->Animation, " shake ");
    EXPECT_FALSE(table.TryGetInfo("Wave")) << "ids are exact";

    // The first table is one cell short and the second uses the id a twice. Either fault refuses
    // the whole table.
    for (const char* malformed : {"wave`hello`nod`happy\n", "a`1`2`3`4\na`5`6`7`8\n"})
    {
        try
        {
            AnimationData::Parse(malformed);
            ADD_FAILURE() << malformed;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Malformed input CSV");
        }
    }
}

TEST(DateRules, FillsTheHeartsBarWithTheMoodAndKeepsTheLastHeartForTheTop)
{
    // The date's own bar: 400 wide, five hearts, 100 at mood 1, a top mood of 10.
    const struct
    {
        int Mood;
        float Width;
        int FullHearts;
    } cases[] = {
        {-2, 0, 0}, {0, 0, 0}, {1, 100, 1}, {2, 130, 2}, {5, 220, 3}, {9, 340, 4}, {10, 370, 5}, {13, 460, 5},
    };
    for (const auto& each : cases)
    {
        // Each mood after the first adds (400 - 100) / 10 = 30, so mood 5 gives 100 + 4 * 30 =
        // 220. The width isn't held to the bar: mood 13 gives 460.
        const float width = DateRules::HeartsFillWidth(each.Mood, 10, 400, 100);
        EXPECT_FLOAT_EQ(width, each.Width) << each.Mood;
        // A heart is 400 / 5 = 80 wide and counts as full from its half on: 130 / 80 = 1.6 makes
        // 2, while 340 / 80 = 4.25 makes 4. The count stops at five.
        EXPECT_EQ(DateRules::FullHearts(width, 400, 5, each.Mood, 10), each.FullHearts) << each.Mood;
    }
    // One short of the top, the last heart stays empty even where the fill reaches it.
    EXPECT_EQ(DateRules::FullHearts(400, 400, 5, 9, 10), 4);
    EXPECT_EQ(DateRules::FullHearts(400, 400, 0, 10, 10), 0);
}

TEST(DateRules, TypesALineOutWithItsWordsInPlace)
{
    // The rest of the line is sent along in a transparent colour, so words keep their place while
    // they appear. A cut inside a tag moves to the tag's end, which is why 3 and 5 give the same
    // text, but a lone < is an ordinary character.
    const struct
    {
        const char* Text;
        std::size_t Shown;
        const char* Revealed;
    } cases[] = {
        {"Hello", 0, "<color=#00000000>Hello</color>"},
        {"Hello", 2, "He<color=#00000000>llo</color>"},
        {"Hello", 5, "Hello"},
        {"Hello", 9, "Hello"},
        {"Très bien", 3, "Trè<color=#00000000>s bien</color>"},
        {"a <b>b</b>", 3, "a <b><color=#00000000>b</b></color>"},
        {"a <b>b</b>", 5, "a <b><color=#00000000>b</b></color>"},
        {"1 < 2", 3, "1 <<color=#00000000> 2</color>"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DateRules::RevealedText(each.Text, each.Shown), each.Revealed) << each.Text << " " << each.Shown;
    // Characters are counted, not bytes: in UTF-8 the è takes two.
    EXPECT_EQ(DateRules::CharacterCount("Très"), 4);
}

TEST(AchievementStatTracker, GrantsWhatTheRulesOfTheDateHoldFor)
{
    std::vector<AchievementStatTracker::AchievementUnlockInfo> rules;
    Headless engine;
    Node& scratch = engine.Build("<Node name=\"Rules\"/>");
    for (const char* rule :
         {"1 DateCount Equal 1", "2 Mood Greater 4", "3 TotalTime Greater 600", "4 DateCount Less 3"})
        ReadField(rule, scratch, rules.emplace_back());
    const struct
    {
        // The stats are date count, mood and total time. A count of 3 in the last three cases
        // keeps rule 4 quiet, so only the rounding of the time decides: 600.5 goes to 600, which
        // isn't above 600, and 601.5 goes to 602.
        const char* What;
        AchievementStatTracker::Stats Stats;
        std::vector<std::int16_t> Granted;
    } cases[] = {
        {"the first visit", {1, 0, 0}, {1, 4}},
        {"a mood of 5", {2, 5, 0}, {2, 4}},
        {"600.5 seconds round to 600", {3, 0, 600.5f}, {}},
        {"600.6 seconds round to 601", {3, 0, 600.6f}, {3}},
        {"an exact half goes to the even neighbour", {3, 0, 601.5f}, {3}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AchievementStatTracker::Unlocked(rules, each.Stats), each.Granted) << each.What;

    EXPECT_EQ(rules[1].ToString(), "Achievement 2 unlocks when Mood > 4");
    // The faults are a missing threshold, an id that isn't a number, an unknown stat, an unknown
    // comparison and an id too large for 16 bits. Each try leaves an entry in the rules, so this
    // loop comes after the checks that use them.
    for (const char* bad :
         {"1 DateCount Equal", "x Mood Greater 4", "1 Luck Greater 4", "1 Mood About 4", "99999 Mood Equal 1"})
        EXPECT_THROW(ReadField(bad, scratch, rules.emplace_back()), std::invalid_argument) << bad;
}

TEST(AudioManager, TurnsAVolumeIntoDecibels)
{
    EXPECT_FLOAT_EQ(AudioManager::AudioLinearToDecibels(0), -80);
    EXPECT_FLOAT_EQ(AudioManager::AudioLinearToDecibels(1), 0);
    // Twenty times the logarithm of a half is -6.02. Zero and negative volumes have no usable
    // logarithm and get the floor of -80.
    EXPECT_NEAR(AudioManager::AudioLinearToDecibels(0.5f), -6.0206f, 1e-3);
    EXPECT_FLOAT_EQ(AudioManager::AudioLinearToDecibels(-3), -80);
}

} // namespace
} // namespace heartwick
