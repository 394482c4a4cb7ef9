#include "driver/Driver.h"
#include "presentation/toasts/Notifications.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* OpenTheEvent = R"(allow "No hash existed for the bundle lte_data"
include after-tutorial.inc
until "Bottom UI/EventsBTN" 10
tap "Bottom UI/EventsBTN"
wait 3)";

// Looks at the pending notifications and needs the exact text.
bool Toasted(std::string_view text)
{
    return std::ranges::any_of(Notifications::Pending(),
                               [&](const Notifications::Notification& toast) { return toast.Text == text; });
}

TEST(EventContent, WithoutTheTaskPicturesThePanelStaysClosedAndSaysSo)
{
    const EditedContent content;
    // Must happen before the Driver is built, so that the game never has the package.
    content.RemovePackage("lte_data/task_icons");
    Driver game;
    game.Play(OpenTheEvent);
    EXPECT_FALSE(game.IsShown("Popups/Task System"));
    EXPECT_TRUE(Toasted("Could not load the current event."));
    // The rest of the game goes on, and the next try loads again.
    game.Play("tap \"Bottom UI/JobsBTN\"\nexpect shown Jobs\ntap \"Bottom UI/EventsBTN\"\nwait 2\n"
              "expect hidden \"Popups/Task System\"");
}

TEST(EventContent, WithoutItsOwnPackageTheEventOpensWithoutItsRewardPicture)
{
    const EditedContent content;
    content.RemovePackage("lte_data/regatta");
    Driver game;
    game.Play(OpenTheEvent);
    // The task is started as well, to show that the missing package costs only the picture and not
    // the play.
    game.Play("expect shown \"Popups/Task System/Dialog/Tasks\"\n"
              "tap \"Popups/Task System/Dialog/Tasks/Layout/Task 1/Description\"\nwait 2\n"
              "expect shown \"Popups/Task System/Dialog/Tasks/Layout/Task 1/ProgressBar\"");
    // The image keeps a sprite, "rounded", instead of being left without one.
    EXPECT_EQ(game.Find("Popups/Task System/Dialog/Rewards/Image")->At<Image>(".").GetSprite()->Name(), "rounded");
}

} // namespace
} // namespace heartwick
