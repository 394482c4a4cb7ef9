#include "driver/Driver.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Revuv's date, over a script with a tag left open on its third line, stands in for every damaged script: the game
// names the file and the line, shows why the date can't go on, and sends the player back with all that he had.
TEST(DamagedDateScript, IsNamedAndSendsThePlayerBackAsHeCame)
{
    const EditedContent content;
    WriteFileAtomically(std::filesystem::path(platform::GetConfig().ContentDir) / "resources/dialogue/dates/revuv.txt",
                        "{transition Pool Day}\n[Revuv]: revuv_date_001\n{mood 2\nrevuv_date_002\n");
    Driver game;
    game.Play(R"(allow "dialogue/dates/revuv.txt: Unclosed tag on line 3"
                 include romance/suitor.inc
                 set GameStateHobbies int 2
                 set Hobby2Level int 10
                 set GirlRevuvLove int 8
                 set SettingsIntrosOff int 1
                 set ach.sta.revuv.dc int 4
                 set ach.sta.revuv.tt float 600
                 ready
                 tap "Girls/Girl List/Scroll View/Content Panel/Revuv"
                 dismiss "Girls/Speech Box/Close Button"
                 tap "Girls/Girl Information/Interaction Buttons/Date Button"
                 tap "Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date"
                 until "Girls/Popups/Deluxe Date Popup/Dialog/Pin-up/Spine" 5
                 tap "Girls/Popups/Deluxe Date Popup/Dialog/Go Button"
                 until "Popups/Script Error Popup" 10
                 expect fits "Popups/Script Error Popup"
                 expect hidden "Dialogue Box/Name Plate"
                 tap "Popups/Script Error Popup/Dialog/Back Button"
                 until "Girls/Girl Information" 10
                 wait 3
                 expect saved GirlRevuvLove = 8
                 expect saved ach.sta.revuv.dc = 4
                 expect saved ach.sta.revuv.tt = 600
                 expect unsaved ACH267)");
}

} // namespace
} // namespace heartwick
