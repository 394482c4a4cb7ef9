#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* FirstGroup = "Girls/HUD Container/PES 0";
constexpr const char* SecondGroup = "Girls/HUD Container/PES 1";

// Outside an event the schedule's two buttons stand side by side; inside one, only its own shows, and it takes the
// first place rather than leave a gap before it.
TEST(EventButtons, InsideAnEventItsOneButtonTakesTheFirstPlace)
{
    Driver game;
    game.Play("include parallel/bought-manor.inc\ntap \"Bottom UI/GirlsBTN\"\nwait 0.5");
    ASSERT_TRUE(game.IsShown(FirstGroup));
    ASSERT_TRUE(game.IsShown(SecondGroup));
    const Rect first = game.Find(FirstGroup)->WorldRect();
    EXPECT_FALSE(first.Overlaps(game.Find(SecondGroup)->WorldRect()));

    game.Play(
        "include parallel/manor-listing.inc\ninclude parallel/enter-manor.inc\ntap \"Bottom UI/GirlsBTN\"\nwait 0.5");
    EXPECT_FALSE(game.IsShown(FirstGroup));
    ASSERT_TRUE(game.IsShown(std::string(SecondGroup) + "/PES"));
    EXPECT_EQ(game.Find(SecondGroup)->WorldRect(), first);
}

} // namespace
} // namespace heartwick
