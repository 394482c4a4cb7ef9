/*
 * Checks the small calculations behind the debug menu, from telling a tap from a longer press to
 * laying out its buttons and popups and reading or writing short texts.
 */
#include "devmenu/DebugRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DebugRules, APressUpToAThirdOfASecondIsATap)
{
    // The longest press that still counts lies between 0.15 and 0.16 seconds.
    EXPECT_TRUE(DebugRules::IsTap(10.0, 10.15));
    EXPECT_TRUE(DebugRules::IsTap(10.0, 10.0));
    EXPECT_FALSE(DebugRules::IsTap(10.0, 10.16));
}

TEST(DebugRules, TheDangerZoneStartsARowOfItsOwn)
{
    // Two spacers and the two buttons fill whole rows of two after an even count; an odd one needs a third spacer.
    EXPECT_EQ(DebugRules::DangerZoneSpacers(7), 3);
    // 5 + 3 + 2 = 10 fills five rows, as does 6 + 2 + 2 = 10 below.
    EXPECT_EQ(DebugRules::DangerZoneSpacers(5), 3);
    EXPECT_EQ(DebugRules::DangerZoneSpacers(6), 2);
    EXPECT_EQ(DebugRules::DangerZoneSpacers(0), 2);
}

TEST(DebugRules, ARowSharesItsWidthLessTheGaps)
{
    EXPECT_FLOAT_EQ(DebugRules::RowItemWidth(3), 295);
    EXPECT_FLOAT_EQ(DebugRules::RowItemWidth(1), 895);
}

TEST(DebugRules, AnEventIdIsAWholeSixteenBitNumberNotBelowZero)
{
    // The whole text has to be the number, so a leading space or a trailing letter gives none.
    // 32767 is the largest signed value of 16 bits.
    const struct
    {
        const char* Text;
        std::optional<std::int16_t> Id;
    } cases[] = {
        {"12", 12},
        {"0", 0},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"12x", std::nullopt},
        {" 12", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DebugRules::ParseEventId(c.Text), c.Id) << '"' << c.Text << '"';
}

TEST(DebugRules, FramesASecondRoundHalvesToEven)
{
    EXPECT_EQ(DebugRules::FramesPerSecond(30, 0.5f), 60);
    // 2.5 goes down to 2 but 3.5 goes up to 4. No elapsed time gives 0.
    EXPECT_EQ(DebugRules::FramesPerSecond(5, 2), 2);
    EXPECT_EQ(DebugRules::FramesPerSecond(7, 2), 4);
    EXPECT_EQ(DebugRules::FramesPerSecond(3, 0), 0);
}

TEST(DebugRules, TemporaryPopupsStackUpwardsUntilAllHaveGone)
{
    DebugRules::PopupStack stack;
    EXPECT_FLOAT_EQ(stack.Place(200), 50);
    EXPECT_FLOAT_EQ(stack.Place(200), 50 + 200 + 25);
    stack.Remove();
    // Removing one popup frees no place: the third goes above both earlier ones, at 500. The stack
    // starts from the bottom again once three have been removed for three placed.
    EXPECT_FLOAT_EQ(stack.Place(100), 50 + 2 * (200 + 25));
    stack.Remove();
    stack.Remove();
    EXPECT_FLOAT_EQ(stack.Place(100), 25);
}

TEST(DebugRules, TestersReadShortDatesMonthFirst)
{
    EXPECT_EQ(DebugRules::ShortDate(engine::DateTime::FromDate(2027, 1, 4, 23, 59)), "1/4/2027");
    EXPECT_EQ(DebugRules::ShortDate(engine::DateTime::FromDate(2027, 11, 30)), "11/30/2027");
}

} // namespace
} // namespace heartwick
