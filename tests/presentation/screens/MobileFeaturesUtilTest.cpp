/*
 * Checks the mobile helpers and the links that open a panel at launch. The first three tests feed
 * tables of inputs to plain functions. The others start a Driver, script the game through Play and
 * read the outcome from PlayerPrefs, the popup's title or the panels. A deep link goes into the
 * platform configuration before the Driver is built, whereas a store is swapped in through
 * AppStore::Use while the game is running.
 */
#include "presentation/screens/MobileFeaturesUtil.h"

#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "platform/AppStore.h"
#include "platform/Config.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/widgets/FeedbackPopup.h"

namespace heartwick
{
namespace
{
using namespace MobileFeaturesUtil;
using platform::AppStore;

TEST(MobileFeaturesUtil, NotificationsMoveOutOfTheNightOfTheirOwnDate)
{
    const auto at = [](int day, int hour, int minute) { return DateTime::FromDate(2031, 3, day, hour, minute); };
    // Before 8:00 the hour becomes 8 and the minutes stay, so 7:45 gives 8:45 and not 8:00. From
    // 21:00 on, the time becomes 8:00 sharp on the next day, whatever the minutes were.
    const std::pair<DateTime, DateTime> cases[] = {{at(9, 0, 5), at(9, 8, 5)},   {at(9, 7, 45), at(9, 8, 45)},
                                                   {at(9, 8, 10), at(9, 8, 10)}, {at(9, 20, 59), at(9, 20, 59)},
                                                   {at(9, 21, 0), at(10, 8, 0)}, {at(9, 23, 30), at(10, 8, 0)}};
    for (const auto& [asked, fires] : cases)
        EXPECT_EQ(AdjustDateTime(asked).ToIso(), fires.ToIso());
}

TEST(MobileFeaturesUtil, AVersionWindowNeedsABoundAndIncludesIt)
{
    // Each row is min, max, client and the verdict. A bound of 0 or -1 sets no limit on its side,
    // so client 10 passes with min 10 and max -1, but with both at 0 there is no window and
    // nothing passes.
    const std::tuple<int, int, int, bool> cases[] = {
        {0, 0, 5, false}, {0, 50, 50, true}, {0, 50, 51, false}, {10, 0, 9, false}, {10, -1, 10, true}};
    for (const auto& [min, max, client, valid] : cases)
        EXPECT_EQ(IsValidVersion(min, max, client), valid) << min << ' ' << max << ' ' << client;
}

TEST(MobileFeaturesUtil, ScreensAreTallWideOrNeither)
{
    EXPECT_TRUE(IsTallAspect(2400.0f / 1080) && !IsWideAspect(2400.0f / 1080));
    EXPECT_TRUE(IsWideAspect(2048.0f / 1536) && IsAspectCloseTo3by4(2048.0f / 1536));
    EXPECT_FALSE(IsAspectCloseTo3by4(1.2f));
    EXPECT_FALSE(IsTallAspect() || IsWideAspect() || IsAspectCloseTo3by4());
}

TEST(MobileFeaturesUtil, TheReviewWaitsUntilThePlayerComesBackToTheCharacters)
{
    Driver game;
    // The love level is set before "ready", so it is there when the play begins; the visit to the
    // jobs alone must leave the pref at 0.
    game.Play("include returning-player.inc\nset GirlDadoLove int 4\nready\nwait 1");
    PanelScript& panels = *GameState::currentState->Get<PanelScript>();
    panels.ClickJob();
    game.Wait(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Review"), 0);
    panels.ClickGirl();
    game.Wait(1);
    EXPECT_EQ(PlayerPrefs::GetInt("Review"), 1);
}

// A store that has an update, and answers every attempt at it in one way.
struct StoreWithUpdate : AppStore
{
    explicit StoreWithUpdate(Answer answer) : Outcome(std::move(answer)) {}

    AsyncTask GetUpdateInfo(Answer& answer) override
    {
        answer.Update = Availability::UpdateAvailable;
        co_return;
    }

    AsyncTask StartUpdate(UpdateKind, Answer& answer) override
    {
        answer = Outcome;
        co_return;
    }

    Answer Outcome;
};

TEST(MobileFeaturesUtil, AnUpdateEndsInThePopupThatFitsItsOutcome)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    // Hides the popup first, so that a title left by the case before cannot pass for this one's. A
    // hidden popup counts as an empty title, since its label may still hold old text.
    const auto titleAfter = [&](UpdateSettings setting) {
        FeedbackPopup::Hide();
        ShowUpdateForType(setting);
        game.Wait(0.5);
        const Ref<Node> title = game.Find("Popups/Feedback Popup/Dialog/Title");
        return title->ActiveInHierarchy() ? title->Get<Label>()->Text() : "";
    };
    EXPECT_EQ(titleAfter(UpdateSettings::Mandatory), "");

    const AppStore::Answer refused{AppStore::Error{10}};
    const AppStore::Answer broken{AppStore::Error{1}};
    // The order matters at the end: the last row leaves the "Mandatory Update!" popup open, and
    // the closing script taps its No button and expects the game to quit.
    const std::tuple<UpdateSettings, AppStore::Answer, const char*> cases[] = {
        {UpdateSettings::None, broken, ""},
        {UpdateSettings::Optional, refused, ""},
        {UpdateSettings::Optional, broken, "Could not update!"},
        {UpdateSettings::Optional, {.Status = AppStore::UpdateStatus::Downloaded}, "Update is ready to be installed!"},
        {UpdateSettings::Mandatory, broken, "Something went wrong!"},
        {UpdateSettings::Mandatory, refused, "Mandatory Update!"}};
    for (const auto& [setting, outcome, title] : cases)
    {
        AppStore::Use(std::make_unique<StoreWithUpdate>(outcome));
        EXPECT_EQ(titleAfter(setting), title);
    }
    game.Play("tap \"Popups/Feedback Popup/Dialog/Buttons/No Button\"\nexpect quit");
}

TEST(DeeplinkManager, TheLaunchLinkOpensItsPanelOnce)
{
    // The key is a capital P here and a small p in the event test, so its case must not matter,
    // nor the other parameter before it.
    platform::GetConfig().DeepLink = "https://play.heartwick.example/?from=mail&P=Jobs";
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1\nexpect shown Jobs");
    // The configured link is still there after the prestige, so a Jobs panel that opened again
    // would show that the link was followed twice.
    GameState::currentState->Prestige();
    game.Play("wait 1\nready\nwait 1\nexpect hidden Jobs");
}

TEST(DeeplinkManager, TheEventLinkOpensTheEventsPanel)
{
    platform::GetConfig().DeepLink = "https://play.heartwick.example/?p=lte";
    Driver game;
    game.Play("include after-tutorial.inc\nuntil \"Popups/Task System/Dialog/Tasks\" 5\n"
              "expect text \"Popups/Task System/Title/Text\" = \"Lifeguard Week\\nCollect All 5 Tokens!\"");
}
} // namespace
} // namespace heartwick
