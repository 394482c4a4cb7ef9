#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"
#include "romance/dates/DateDlcDisplay.h"
#include "romance/screen/Girls.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DateDlcDisplay, HidesTheDeluxeDateInAParallelEvent)
{
    Driver game;
    game.Play(
        "include romance/suitor.inc\nset GameStateHobbies int 2\nset Hobby2Level int 10\nset GirlRevuvLove int 8\n"
        "set SettingsIntrosOff int 1\nready\ntap \"Girls/Girl List/Scroll View/Content Panel/Revuv\"");
    DateDlcDisplay& display = *GameState::GetGirlScreen()->Get<DateDlcDisplay>();
    const Girl& revuv = *Girl::FindGirl(GirlName::Revuv);
    EXPECT_TRUE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_TRUE(display.TryGetBoyInfo(GirlName::Revuv));
    EXPECT_FALSE(display.TryGetBoyInfo(GirlName::Dado));

    Universe::PES = true;
    display.UpdateState(revuv);
    Universe::PES = false;
    EXPECT_FALSE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_FALSE(game.Find("Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date")->ActiveSelf());

    display.UpdateState(revuv);
    EXPECT_TRUE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_TRUE(game.Find("Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date")->ActiveSelf());
}

} // namespace
} // namespace heartwick
