#include "driver/Driver.h"
#include "services/toasts/Notifications.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The ticker's line that shows a toast.
Rect ShownLine(const Driver& game)
{
    for (const char* line : {"Top UI/Notifications/Line 1", "Top UI/Notifications/Line 2"})
        if (!game.Find(line)->Get<Label>()->Text().empty())
            return game.Find(line)->WorldRect();
    ADD_FAILURE() << "no toast shows";
    return {};
}

// A toast stays clear of a dialog's title and of the tabs at the top of a panel, whichever opens.
TEST(ToastPlacement, StandsClearOfADialogsTitleAndOfAPanelsTabs)
{
    struct Case
    {
        const char* Opening;
        const char* KeptClear;
        int BacksToClose;
    };
    const Case cases[]{
        {R"(tap "Top UI/More Button"
            tap "Popups/More/More Panel/Settings Button")",
         "Popups/Settings Popup/Dialog/Header", 2},
        {R"(tap "Top UI/More Button"
            tap "Popups/More/Memory Album Panel")",
         "Popups/Memory Album/Dialog/Header", 1},
        {R"(tap "Bottom UI/StoreBTN")", "Store Revamp/Top/Parent/Nav Bar", 1},
    };
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    const auto toast = [&game] {
        Notifications::AddNotification(Notifications::NotificationType::Message, "Saved");
        game.Wait(1.5);
        return ShownLine(game);
    };
    const Rect resting = toast();
    EXPECT_FALSE(resting.Overlaps(game.Find("Girls/Girl List")->WorldRect()));
    game.Wait(4);

    for (const auto& [opening, keptClear, backsToClose] : cases)
    {
        game.Play(opening);
        game.Wait(0.5);
        EXPECT_FALSE(toast().Overlaps(game.Find(keptClear)->WorldRect())) << keptClear;
        for (int back = 0; back < backsToClose; ++back)
        {
            game.Back();
            game.Wait(0.5);
        }
        game.Wait(4);
    }
    // Once the dialogs have closed, the ticker is back where it was.
    EXPECT_EQ(toast(), resting);
}

} // namespace
} // namespace heartwick
