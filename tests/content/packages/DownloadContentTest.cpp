/*
 * Opens the real download popup on top of a package manager and presses its buttons as a player
 * would. Requests made without consent are parked by the manager, whose events open the popup and
 * move its progress. Accept starts the transfers, and the popup then reports completion or
 * cancellation to the actions that the test recorded. The checks compare those actions with the
 * packages that really arrived.
 */
#include "content/packages/DownloadContent.h"

#include "content/packages/PackageFixture.h"

namespace heartwick
{
namespace
{
using Texts = std::vector<std::string>;

class DownloadContentTest : public PackageFixture
{
protected:
    // The manager's events must be wired before the first request, since a request that has to
    // wait is announced through them.
    DownloadContentTest()
    {
        Launch();
        popup = game->Build(R"(<Node name="Popups"><Include file="content/popups"/></Node>)")
                    .At<DownloadContent>("Download Content Popup");
        manager->OnDownloadPending = {&*popup, &DownloadContent::OnPendingDownload};
        manager->OnDownloadProgress = {&*popup, &DownloadContent::OnDownloadProgress};
        popup->OnDownloadComplete.push_back({&requester, [this] { actions.push_back("complete"); }});
        popup->OnDownloadCancelled.push_back({&requester, [this] { actions.push_back("cancelled"); }});
    }

    // Both need consent, so they stay pending until the popup is accepted.
    void RequestBoth()
    {
        manager->GetBundle("remote", false, requester.Listen());
        manager->GetBundle("other", false, requester.Listen());
    }

    bool IsShown(const std::string& part) const { return popup->At("Dialog/Bottom/" + part).ActiveInHierarchy(); }
    void Press(const std::string& button) const { popup->At<Button>("Dialog/Bottom/" + button).OnClick.Invoke(); }
    std::string Line(int number) const { return popup->At<Label>(fmt::format("Dialog/Size {}", number)).Text(); }

    Ref<DownloadContent> popup;
    Requester requester;
    Texts actions;
};

TEST_F(DownloadContentTest, LaterKeepsTheCompletionActionsForTheDownloadThatFollows)
{
    // With nothing pending the popup stays closed.
    popup->OnPendingDownload(*manager);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());

    RequestBoth();
    EXPECT_EQ(popup->PendingDownloads(), 2);
    // The sizes are added up: 1000 for one package and 5000 for the other.
    EXPECT_TRUE(Line(2).starts_with("6") && Line(2).ends_with("Bytes")) << Line(2);
    EXPECT_FALSE(IsShown("List Button"));
    Press("Later Button");
    EXPECT_EQ(actions, Texts{"cancelled"});

    // An action may add another while the actions are being run. The new one must not run in the
    // same round, so "too early" must never be recorded.
    popup->OnDownloadComplete.push_back(
        {&requester, [this] {
             popup->OnDownloadComplete.push_back({&requester, [this] { actions.push_back("too early"); }});
         }});
    popup->OnPendingDownload(*manager);
    Press("Accept Button");
    game->Run(0.5);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_EQ(actions, (Texts{"cancelled", "complete"}));
    EXPECT_EQ(requester.Got, (Texts{"downloaded", "downloaded too"}));
    EXPECT_TRUE(manager->PendingDownloads.empty());
    EXPECT_EQ(log.Errors, Texts{});
}

TEST_F(DownloadContentTest, AFailedTransferEndsInTheFailureStateAndNotInCompletion)
{
    server.On(Other, {{"Gone", 404}});
    RequestBoth();
    Press("Accept Button");
    game->Run(5.5);
    EXPECT_TRUE(IsShown("Progress"));
    // Only the first package has arrived, 1000 of 6000, so the bar stands at one sixth.
    EXPECT_NEAR(popup->At<Image>("Dialog/Bottom/Progress/Fill").FillAmount(), 1.0 / 6, 0.001);
    game->Run(1);
    EXPECT_EQ(Line(1), "Sorry, we failed to complete the download");
    ASSERT_TRUE(IsShown("Failed Button"));
    Press("Failed Button");
    // Leaving after a failure counts as a cancellation, and the failed package stays pending for
    // another try.
    EXPECT_EQ(actions, Texts{"cancelled"});
    EXPECT_EQ(manager->PendingDownloads.size(), 1U);
}

TEST_F(DownloadContentTest, AStallAndItsRetryKeepThePopupOpenUntilThePackageIsThere)
{
    const std::string whole = Pack("remote", "downloaded");
    server.On(Remote, {{whole, 200, true}, {whole}});
    manager->GetBundle("remote", false, requester.Listen());
    Press("Accept Button");
    // Long enough for the first transfer to be given up, which must not be taken for the end of
    // the download.
    RunImpatiently(3.5);
    EXPECT_TRUE(IsShown("Progress"));
    EXPECT_EQ(actions, Texts{});
    game->Run(1);
    EXPECT_EQ(actions, Texts{"complete"});
    EXPECT_EQ(requester.Got, Texts{"downloaded"});
}

TEST_F(DownloadContentTest, ClosingItMidwayLeavesTheRestToBeAskedForAgain)
{
    RequestBoth();
    Press("Accept Button");
    // Cancelled before the game has run, so neither package has been delivered.
    popup->Cancel();
    game->Run(0.5);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_EQ(requester.Got, Texts{});

    // Asking for one package brings the popup back. Accepting it then also completes the earlier
    // requests for both.
    manager->GetBundle("other", false, {});
    ASSERT_TRUE(IsShown("Accept Button"));
    Press("Accept Button");
    game->Run(0.5);
    EXPECT_EQ(requester.Got, (Texts{"downloaded", "downloaded too"}));
}
} // namespace
} // namespace heartwick
