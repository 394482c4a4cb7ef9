/*
 * Queues toasts and achievements through the static Notifications calls, advances a headless scene
 * by fixed spans and reads the result from the nodes. Both tests use the fixture's small scene, in
 * which one ticker owns two line prefabs and a banner. Text is read only from a line at rest, so
 * each run length has to end within a toast's stay.
 */
#include "presentation/toasts/Notifications.h"
#include "engine/ui/Canvas.h"
#include "presentation/language/Translations.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using enum Notifications::NotificationType;

class Toasts : public testing::Test
{
protected:
    // The line that is at rest in the first row and fully visible.
    std::string RestingText() const
    {
        // Position and alpha are compared exactly, so a line still sliding or fading doesn't count
        // and the result is then empty.
        for (const auto& line : ticker.Get<Notifications>()->NotificationTexts)
            if (line->GetNode().LocalPosition() == Vec2(-20, 245) && line->Get<CanvasGroup>()->Alpha() == 1)
                return line->Text();
        return "";
    }

    Headless game;
    Node& ticker =
        game.Build(R"(<Node><CanvasGroup/><Notifications NotificationTexts="[0]; [1]" AchievementDropdown="Banner"/>
        <Node prefab="toast_line"/><Node prefab="toast_line"/><Node name="Banner"><Image/></Node></Node>)");
};

TEST_F(Toasts, ShowOneAfterAnotherInTheSelectedLanguageAndThenGo)
{
    // Stands before the calls so that it catches the error from the Achievement one. That call
    // yields no toast: "Saved" is followed directly by "Dado is here".
    ErrorLog log;
    Notifications::AddNotification(Message, "Saved");
    Notifications::AddNotification(Achievement, "Wrong door");
    Notifications::AddNotification(Message, "{0} is here", "here", "Dado");
    Notifications::AddNotification("First Pay", 5);
    EXPECT_TRUE(log.Has("Achievement is calling AddNotification incorrectly!"));

    game.Run(2);
    EXPECT_EQ(RestingText(), "Saved");
    game.Run(3.5);
    EXPECT_EQ(RestingText(), "Dado is here");
    Translations::LoadTranslationsSource("here Voici {0}\nachievements_4_0 Paie");
    Translations::SetSelectedLanguage(Language::French);
    // No time runs between the switch and this check, so the line already at rest has to be
    // translated again in place, with its argument kept.
    EXPECT_EQ(RestingText(), "Voici Dado");
    game.Run(3.5);
    EXPECT_EQ(RestingText(), "Achievement Unlocked: Paie");
    game.Run(3);
    EXPECT_EQ(RestingText(), "");
}

TEST_F(Toasts, TheBannerDropsRestsAndRises)
{
    const Node& banner = ticker.At("Banner");
    Notifications::AddAchievement();
    game.Run(3.7);
    EXPECT_EQ(banner.AnchoredPosition().y, -120);
    game.Run(0.8);
    EXPECT_EQ(banner.AnchoredPosition().y, 0);
}

} // namespace
} // namespace heartwick
