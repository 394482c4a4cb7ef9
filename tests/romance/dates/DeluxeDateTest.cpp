/*
 * Plays scripted games and checks when the deluxe date's banner and its entry in the dating popup
 * are visible, and that the banner stays clear of its neighbours. Each test builds its own Driver,
 * whose script sets the player's state before `ready` and then taps one girl; the scene is then
 * read by object path.
 */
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
    DateDlcDisplay& display = *Girls::Current()->Get<DateDlcDisplay>();
    const Girl& revuv = *Girl::FindGirl(GirlName::Revuv);
    EXPECT_TRUE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_TRUE(display.TryGetBoyInfo(GirlName::Revuv));
    EXPECT_FALSE(display.TryGetBoyInfo(GirlName::Dado));

    // PES is a static that outlives this test's Driver, so it goes back to false before the
    // checks; left true, it would reach later tests in the same process. The checks read what the
    // UpdateState call in between has already decided.
    Universe::PES = true;
    display.UpdateState(revuv);
    Universe::PES = false;
    EXPECT_FALSE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_FALSE(game.Find("Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date")->ActiveSelf());

    // The same display must bring both back once the flag is clear: hiding is not permanent.
    display.UpdateState(revuv);
    EXPECT_TRUE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    EXPECT_TRUE(game.Find("Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date")->ActiveSelf());
}

// The banner shares the right of the screen with the ad buttons and the event buttons, and covers none of them.
TEST(DateDlcDisplay, TheBannerCoversNoButtonBesideIt)
{
    Driver game;
    game.Play(
        "include romance/suitor.inc\nset GameStateHobbies int 2\nset Hobby2Level int 10\nset GirlRevuvLove int 7\n"
        "set SettingsIntrosOff int 1\nready\ntap \"Girls/Girl List/Scroll View/Content Panel/Revuv\"\nwait 1");
    ASSERT_TRUE(game.IsShown("Girls/Girl Information/Deluxe Banner"));
    const Rect banner = game.Find("Girls/Girl Information/Deluxe Banner")->WorldRect();
    int beside = 0;
    for (const char* path :
         {"Girls/HUD Container/Speed Boost Ad Button", "Girls/HUD Container/Skip Time Ad Button",
          "Girls/HUD Container/Events/PES 0", "Girls/HUD Container/Events/PES 1", "Girls/Interaction Box"})
        if (game.IsShown(path))
        {
            ++beside;
            EXPECT_FALSE(banner.Overlaps(game.Find(path)->WorldRect())) << path;
        }
    // Hidden buttons are skipped above, so without this floor the loop could pass having compared
    // nothing.
    EXPECT_GE(beside, 3);
}

} // namespace
} // namespace heartwick
