#include "driver/Driver.h"
#include "presentation/toasts/Notifications.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* Lines[]{"Top UI/Notifications/Line 1", "Top UI/Notifications/Line 2"};

class ToastPlacement : public testing::Test
{
protected:
    ToastPlacement() { game.Play("include after-tutorial.inc\nwait 1"); }

    std::optional<Rect> Toast()
    {
        Notifications::AddNotification(Notifications::NotificationType::Message, "Saved");
        game.Wait(1.5);
        return ShownLine();
    }

    std::optional<Rect> ShownLine() const
    {
        for (const char* line : Lines)
            if (game.Find(line)->Get<Label>()->Text() == "Saved")
                return game.Find(line)->WorldRect();
        return std::nullopt;
    }

    Driver game;
};

// Over a panel, a toast stays clear of the tabs at its top: the characters' list, the store's categories.
TEST_F(ToastPlacement, StandsClearOfThePanelsTabs)
{
    for (const auto& [opening, keptClear] :
         {std::pair{"wait 0.1", "Girls/Girl List"}, {R"(tap "Bottom UI/StoreBTN")", "Store Revamp/Top/Parent/Nav Bar"}})
    {
        game.Play(opening);
        const std::optional<Rect> line = Toast();
        ASSERT_TRUE(line) << keptClear;
        EXPECT_FALSE(line->Overlaps(game.Find(keptClear)->WorldRect())) << keptClear;
        game.Wait(4);
    }
}

// A dialog's title stands where the ticker would, so a toast waits for the dialog to close.
TEST_F(ToastPlacement, WaitsForADialogToClose)
{
    for (const auto& [opening, backsToClose] :
         {std::pair{"tap \"Top UI/More Button\"\ntap \"Popups/More/More Panel/Settings Button\"", 2},
          {"tap \"Top UI/More Button\"\ntap \"Popups/More/Memory Album Panel\"", 1}})
    {
        game.Play(opening);
        game.Wait(0.5);
        EXPECT_FALSE(Toast()) << opening;
        game.Wait(3);
        EXPECT_FALSE(ShownLine()) << opening;
        for (int back = 0; back < backsToClose; ++back)
        {
            game.Back();
            game.Wait(0.5);
        }
        game.Wait(1);
        EXPECT_TRUE(ShownLine()) << opening;
        game.Wait(4);
    }
}

// The time-block banner keeps clear of a dialog the same way: it drops only once the dialog has closed.
TEST_F(ToastPlacement, BannerWaitsForADialogToClose)
{
    const auto bannerIsDown = [this] {
        const Rect banner = game.Find("Top UI/Achievement")->WorldRect();
        return banner.Overlaps(game.Find("Top UI")->WorldRect());
    };
    game.Play("tap \"Top UI/More Button\"\ntap \"Popups/More/More Panel/Settings Button\"");
    game.Wait(0.5);
    Notifications::AddAchievement();
    game.Wait(2);
    EXPECT_FALSE(bannerIsDown());
    game.Back();
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(bannerIsDown());
    game.Wait(5);
    EXPECT_FALSE(bannerIsDown());
}

} // namespace
} // namespace heartwick
