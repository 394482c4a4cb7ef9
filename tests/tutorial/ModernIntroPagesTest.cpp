/*
 * Checks the pure helpers behind the modern introduction's pages without starting a game:
 * splitting lists and sprite paths, and placing figures.
 */
#include "tutorial/ModernIntroPages.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(ModernIntroPages, SplitPathsAtTheLastSlash)
{
    const auto path = ModernIntroPages::ParseSpritePath("pes/test_pes/intro");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Package, "pes/test_pes");
    EXPECT_EQ(path->Asset, "intro");
    EXPECT_FALSE(ModernIntroPages::ParseSpritePath("intro"));
    EXPECT_FALSE(ModernIntroPages::ParseSpritePath(""));

    // An empty item before the first comma is kept, so that later items hold their positions.
    EXPECT_EQ(ModernIntroPages::Items(",pes/test_pes/intro"), (std::vector<std::string>{"", "pes/test_pes/intro"}));
    EXPECT_EQ(ModernIntroPages::Items("Zud,bg/a,zud/zud_human/human_likesyou,200").size(), 4);
}

TEST(ModernIntroPages, ShiftFiguresByTheEventsName)
{
    // Each row gives a figure's x and where it ends up. For "Butler Academy" on page 1, figure 0
    // moves from 300 to 220 and figure 1 from 600 to 440. Page 4, a lone figure and the last event
    // leave x as it was.
    const struct
    {
        const char* Event;
        int X, Figure, Page;
        bool TwoFigures;
        int Placed;
    } cases[] = {
        {"Butler Academy", 300, 0, 1, true, 220},          {"Butler Academy", 600, 1, 1, true, 440},
        {"Butler Academy", 600, 1, 2, true, 540},          {"Butler Academy", 300, 0, 3, true, 340},
        {"Butler Academy", 300, 0, 4, true, 300},          {"Butler Academy", 300, 0, 1, false, 300},
        {"Lantern Festival Butler", 300, 0, 1, true, 225}, {"Murder at Marrowby Manor", -220, 0, 0, true, -220},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ModernIntroPages::FigureX(each.Event, each.X, each.Figure, each.Page, each.TwoFigures), each.Placed)
            << each.Event << " page " << each.Page << " figure " << each.Figure;
}

} // namespace
} // namespace heartwick
