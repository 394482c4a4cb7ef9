/*
 * Tests which waiting dialog comes next and when it may show. NextDialog is checked on its own
 * with a table, as it depends on nothing but the list and the state of the screen. The fixture
 * then runs the real queue in a small scene, where dialogs open at once if the screen allows it
 * and otherwise follow as frames pass, the player closes others or the main screen comes back.
 */
#include "presentation/navigation/DialogQueue.h"

#include "engine/input/InputRouter.h"
#include "presentation/CastRequests.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using enum DialogTurn;

TEST(DialogTurns, TheEarliestTurnComesFirstAndOffersWaitForTheMainScreen)
{
    // Free is the main screen with nothing over it, Busy has something else open, and Showing has
    // a queued dialog up.
    constexpr DialogScreen Free{.MainScreenFree = true};
    constexpr DialogScreen Busy{};
    constexpr DialogScreen Showing{.QueuedShowing = true, .MainScreenFree = true};
    struct Case
    {
        std::vector<DialogTurn> Waiting;
        DialogScreen Screen;
        // The position in Waiting, not the turn itself; nothing when all have to wait.
        std::optional<std::size_t> Next;
    };
    // The turn decides, not the place in the list: among a promotion, a reward and an offline
    // report, the report at position 2 comes first. Between equal turns the one that has waited
    // longest wins, and while a queued dialog shows, none follows.
    const Case cases[] = {
        {{}, Free, std::nullopt},
        {{Promotion, EventAnnouncement, OfflineReport, Download}, Free, 3},
        {{Promotion, Reward, OfflineReport}, Free, 2},
        {{EventAnnouncement, EventAnnouncement}, Free, 0},
        {{Download, OfflineReport}, Showing, std::nullopt},
        // The store or another dialog is open: what was asked for still comes, announcements and offers wait.
        {{Promotion, Reward}, Busy, 1},
        {{EventAnnouncement}, Busy, std::nullopt},
        {{Promotion, EventAnnouncement}, Busy, std::nullopt},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::PrintToString(test.Waiting));
        EXPECT_EQ(NextDialog(test.Waiting, test.Screen), test.Next);
    }
}

// The main scene's popups on a small scale: the characters' screen, the store that an offer leads to, and a dialog
// that nothing queues.
class Queue : public testing::Test
{
protected:
    Queue()
    {
        // The queue learns through this request whether the main screen shows, so hiding Girls is
        // how a test leaves that screen.
        CastRequests::ScreenShowing.Answer([this] { return Shown("Girls"); });
    }
    // The answer must not outlive the fixture that it asks.
    ~Queue() override
    {
        CastRequests::ScreenShowing.Answer([] { return false; });
    }

    Node& Popup(const std::string& name) const { return canvas.At("Popups/" + name); }
    void Open(const std::string& name, DialogTurn turn) { DialogQueue::Open(Popup(name), turn); }
    bool Shown(const char* name) const { return canvas.At(name).ActiveSelf(); }

    void Back()
    {
        // The key closes a dialog, and the frame after it gives the queue a chance to open the
        // next.
        InputRouter::Instance().Back();
        game.Frame();
    }

    // The names of the popups that show, in the order they are drawn.
    std::vector<std::string> ShownPopups() const
    {
        std::vector<std::string> names;
        for (const Ref<Node>& popup : canvas.At("Popups").Children())
            if (popup->ActiveSelf())
                names.push_back(popup->Name());
        return names;
    }

    Headless game;
    // Quitting would hide Girls, so a test can tell by that node that no press went too far. Other
    // has a view for the back key but is never handed to the queue.
    Node& canvas = game.Build(R"x(<Node>
        <BackButtonController QuitGamePopup="Quit" OnQuit="Node.Hide(Girls)"/>
        <DialogQueue/>
        <Node name="Girls"/>
        <Node name="Store" active="false"/>
        <Node name="Popups">
          <Node name="Sale" active="false"><BackButtonView/></Node>
          <Node name="Regatta" active="false"><BackButtonView/></Node>
          <Node name="Report" active="false"><BackButtonView/></Node>
          <Node name="Download" active="false"><BackButtonView/></Node>
          <Node name="Other" active="false"><BackButtonView/></Node>
        </Node>
        <Node name="Quit" active="false"/>
      </Node>)x");
};

TEST_F(Queue, TheStartsDialogsComeOneAtATimeAndTheKeyClosesTheOneThatShows)
{
    // Asked for in a different order from the one they must come in: download, report,
    // announcement, promotion. The first shows at once and the rest wait behind it.
    Open("Download", Download);
    Open("Sale", Promotion);
    Open("Regatta", EventAnnouncement);
    Open("Report", OfflineReport);
    game.Frame();
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Download"});
    EXPECT_TRUE(DialogQueue::IsWaiting(Popup("Report")));

    Back();
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Report"});
    Back();
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Regatta"});
    // Asked for again while it shows, it stays as it is.
    Open("Regatta", EventAnnouncement);
    // Were the second request queued as well, Regatta would come again here or later, and the list
    // wouldn't be empty after the last press.
    Back();
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Sale"});
    Back();
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_TRUE(Shown("Girls") && !Shown("Quit"));
}

TEST_F(Queue, AnAnnouncementWaitsForTheMainScreenWithNothingOpen)
{
    // The main screen is free, so the sale opens at once and the announcement waits behind it.
    Open("Sale", Promotion);
    Open("Regatta", EventAnnouncement);
    // The sale's button leads to the store.
    Popup("Sale").SetActive(false);
    // No queued dialog shows any more, but neither does the main screen, so the announcement has
    // to go on waiting.
    canvas.At("Girls").SetActive(false);
    canvas.At("Store").SetActive(true);
    game.Frame();
    EXPECT_FALSE(Popup("Regatta").ActiveSelf());

    // Opened before the store closes, so that no frame finds the main screen free. A dialog from
    // outside the queue holds announcements back too.
    Popup("Other").SetActive(true);
    canvas.At("Store").SetActive(false);
    canvas.At("Girls").SetActive(true);
    game.Frame();
    EXPECT_FALSE(Popup("Regatta").ActiveSelf());

    // Closes Other, after which nothing is in the way.
    Back();
    game.Frame();
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Regatta"});
}

TEST_F(Queue, AReportComesOverTheStoreAndADialogOpenedOrDestroyedMeanwhileLeavesTheQueue)
{
    // With the store open from the start, the sale has to wait, but the report, asked for later,
    // shows without even a frame in between.
    canvas.At("Girls").SetActive(false);
    canvas.At("Store").SetActive(true);
    Open("Sale", Promotion);
    Open("Report", OfflineReport);
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Report"});

    Open("Download", Download);
    Open("Regatta", EventAnnouncement);
    // Destroyed while it waits behind the report, so the queue must drop it rather than open it.
    Popup("Download").DestroyNow();
    Popup("Report").SetActive(false);
    // The player opens the announcement from its event's button, and closes it.
    Popup("Regatta").SetActive(true);
    // The queue sees the announcement open in this frame and must take it as shown; otherwise it
    // would come a second time once the main screen is back.
    game.Frame();
    Popup("Regatta").SetActive(false);
    canvas.At("Store").SetActive(false);
    canvas.At("Girls").SetActive(true);
    game.Frame();
    // Of the four that were asked for, the sale alone is still due.
    EXPECT_EQ(ShownPopups(), std::vector<std::string>{"Sale"});
}

} // namespace
} // namespace heartwick
