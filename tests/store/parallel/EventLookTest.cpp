#include "driver/Driver.h"
#include "engine/ui/Theme.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The manor draws the characters screen's affection bar dark, so the texts on it take the light colour that the
// manor names for them, in place of the screen's dark ones.
TEST(EventLook, TheAffectionBarsTextsTakeTheColourThatTheEventNames)
{
    Driver game;
    game.Play("include parallel/bought-manor.inc\ninclude parallel/enter-manor.inc\nwait 1");
    for (const char* text : {"Gauge/Level", "Heart Value", "Stat Bonus"})
        EXPECT_EQ(game.Find(fmt::format("Girls/Girl Information/Affection Bar/{}", text))->Get<Label>()->GetColor(),
                  Theme::FindColor("cream"))
            << text;
}

} // namespace
} // namespace heartwick
