/*
 * Plays scripts through a Driver, calls VantrelClient directly, and lets game.Wait run the time in
 * which replies arrive before anything is checked. Callbacks write into locals captured by
 * reference, so each wait has to come before the expectation that reads them and before they go
 * out of scope. Tests that change the platform configuration do so before they construct the
 * Driver. Most of the tests need a server that works; the parameterised suite at the end takes it
 * away in five ways and expects play and saving to go on.
 */
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/economy/PlayerResources.h"
#include "driver/Driver.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "game/Hub.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "support/StubServer.h"

#include <nlohmann/json.hpp>

// The game against its own server: the two share no code, so these are tests of the protocol.
namespace heartwick
{
namespace
{
namespace fs = std::filesystem;

// Starts both consumptions inside one reply, with no frame between them, so the second begins
// while the first is still under way. An item granted once per call would be paid twice.
void RedeemWelcomeCoupon(Driver& game)
{
    VantrelClient::Instance().RedeemCoupon({{}, "welcome"}, {Static, [](const VantrelResponse&) {
                                                                 // Twice, as two scenes in quick succession would.
                                                                 VantrelIntegration::ConsumeVantrelInventory();
                                                                 VantrelIntegration::ConsumeVantrelInventory();
                                                             }});
    game.Wait(1);
}

TEST(LocalBackend, ARefusedTokenIsRenewedAndTheItemStillPaysExactlyOnce)
{
    Driver game;
    game.Play("set GameStateDiamonds int 7\ninclude after-tutorial.inc\nwait 1");
    // Kept for comparison after the token is reset: an unchanged id shows that the renewed sign-in
    // came back to this account and did not open a new one.
    const std::uint64_t player = VantrelClient::VantrelId;
    ASSERT_NE(player, 0U);
    EXPECT_FALSE(VantrelIntegration::IsTestDevice());

    VantrelClient::Instance().ResetAuthToken();
    RedeemWelcomeCoupon(game);
    EXPECT_EQ(VantrelClient::VantrelId, player);
    EXPECT_EQ(PlayerResources::Diamonds(), 7 + 25);
    // The same coupon again must add nothing: the balance stays at 7 + 25 = 32 and does not become
    // 57.
    RedeemWelcomeCoupon(game);
    EXPECT_EQ(PlayerResources::Diamonds(), 7 + 25);
}

TEST(LocalBackend, ADeviceThatHasAnAccountIsLinkedToAnotherOnlyByForce)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    VantrelClient& client = VantrelClient::Instance();
    // The client now plays as a second account, while the device is still claimed by the account
    // that the first start made.
    client.LoginWithGooglePlay({{.CreateAccount = true}, "another account"}, {});
    game.Wait(0.3);
    const std::uint64_t other = VantrelClient::VantrelId;

    // The attempt without force has to come first. Once the forced one has moved the claim, there
    // would be no other account left to refuse it.
    for (const auto& [force, expected] : {std::pair{false, "LinkedAccountAlreadyClaimed"}, {true, "linked"}})
    {
        std::string outcome;
        client.LinkToAndroidDevice(force, {Static, [&] { outcome = "linked"; }},
                                   {Static, [&](VantrelError error) { outcome = ToString(error); }});
        game.Wait(0.3);
        EXPECT_EQ(outcome, expected);
    }
    // Signs in by the device id alone. Had the link only been reported and not moved, this would
    // bring back the id of the first account.
    client.LoginWithAndroid({{}, platform::Device::UniqueId()}, {});
    game.Wait(0.3);
    EXPECT_EQ(VantrelClient::VantrelId, other);
}

// Runs in the child process of an exit test. It leaves through _Exit, which skips destructors and
// exit handlers, so the folder holds just what was written while the game ran.
[[noreturn]] void PlayAndUpload(const fs::path& dataFolder)
{
    platform::GetConfig().DataDir = dataFolder;
    Driver game;
    game.Play("set GameStateDiamonds int 321\ninclude after-tutorial.inc\nwait 1");
    GameState::QueueQuickSave();
    game.Play("wait 5\nexpect request UpdateDynamoUserSession");
    std::_Exit(0);
}

// Every player has five votes in a poll, and the standings count them by question.
TEST(LocalBackend, CountsFiveVotesAPlayerInThePoll)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    VantrelClient& client = VantrelClient::Instance();
    // The server may take requests that are under way together in any order, so the vote for no answer, which is
    // refused without using one of the five, goes first, and the replies are counted rather than lined up.
    int accepted = 0;
    // Counts the replies that carry no error. Of the six votes sent with it, the one for answer 0
    // adds nothing and the five for answer 3 add one each.
    const auto count = Callback<const VantrelResponse&>{
        Static, [&](const VantrelResponse& reply) { accepted += reply.Error ? 0 : 1; }};
    client.VoteForPoll({{}, 14, 0u, false}, count);
    // Lets the refusal settle before the real votes go out, so that it cannot be handled among
    // them.
    game.Wait(1);
    for (int vote = 1; vote < 6; ++vote)
        client.VoteForPoll({{}, 14, 3u, true}, count);
    game.Wait(1);
    EXPECT_EQ(accepted, 5);
    std::vector<bool> refused;
    // Neither vote may pass: one names answer 99 in poll 14, whose five votes are spent by now,
    // the other goes to poll 7. Both results are the same, so the order of the replies does not
    // matter.
    for (const std::uint32_t poll : {14u, 7u})
        client.VoteForPoll({{}, poll, poll == 14 ? 99u : 1u, false},
                           {Static, [&](const VantrelResponse& reply) { refused.push_back(bool(reply.Error)); }});
    game.Wait(1);
    EXPECT_EQ(refused, (std::vector<bool>{true, true}));

    GetPollResponse poll;
    client.GetPoll({{}, 14}, {Static, [&](const GetPollResponse& reply) { poll = reply; }});
    game.Wait(1);
    ASSERT_FALSE(poll.Error);
    ASSERT_EQ(poll.Questions.size(), 15u);
    // Question ids start at 1 and the vectors at 0, so the five votes for id 3 are found at index
    // 2.
    EXPECT_EQ(poll.Questions[2], "Ace");
    EXPECT_EQ(poll.Responses[2], 5u);
    EXPECT_EQ(poll.Responses[0], 0u);
    EXPECT_EQ(poll.QuestionIds.front(), 1u);
    EXPECT_EQ(poll.VoteStatus, 5);
}

TEST(LocalBackend, ACloudSaveComesBackIntoAnEmptyFolderWithTheSameDeviceId)
{
    const TemporaryFolder lost;
    // The first game lives and ends in a child process, so none of its static state is left in
    // this one to pass for a restored save.
    EXPECT_EXIT(PlayAndUpload(lost.Path()), testing::ExitedWithCode(0), "");

    const TemporaryFolder empty;
    // Only the device's id and the server's folder move over. No local save comes along, so the
    // 321 diamonds checked at the end have to come from the server.
    fs::copy(lost.Path() / "device-id", empty.Path());
    fs::copy(lost.Path() / "server", empty.Path() / "server");
    platform::GetConfig().DataDir = empty.Path();
    Driver game;
    game.Play("ready\nuntil \"Popups/Save Migration Popup\"");
    dynamic_cast<Hub&>(*GameState::currentState).RestoreSaveFromVantrel();
    game.Play("wait 0.3\nready");
    EXPECT_EQ(PlayerResources::Diamonds(), 321);
}

TEST(LocalBackend, TheRelayUnpacksASnapshotOfTheGame)
{
    Driver game;
    game.Play("set GameStateDiamonds int 7\nset GirlDadoLifeOutfits string 9999\ninclude after-tutorial.inc\nwait 1");
    AnalyticsManager::TrackPlayerState();
    game.Wait(7);

    nlohmann::json state;
    const std::string log = ReadFile(fs::path(platform::GetConfig().DataDir) / "server/telemetry.log").value();
    // The log holds one JSON batch on each line, and only the first is read. An event that came in
    // a later batch would not be found.
    const auto batch = nlohmann::json::parse(Split(log, '\n').front());
    for (const auto& event : batch.at("events"))
        if (event["eventType"] == "player_state")
            state = event["payload"];
    // Without a player_state event the state stays null, whose size is 0, so this assertion ends
    // the test before the lookups below.
    ASSERT_EQ(state.size(), 26U);
    EXPECT_EQ(state["diamonds_balance"], 7);
    EXPECT_EQ(state["girls_level"][0], 1);
    EXPECT_EQ(state["girls_level"][5], -1);
    EXPECT_EQ(state["girl_outfits"][0], 0);
    EXPECT_EQ(state["universe_id"], "main");
}

class BrokenBackend : public testing::TestWithParam<const char*>
{
};

TEST_P(BrokenBackend, DoesNotKeepTheGameFromPlayingAndSaving)
{
    StubServer server;
    server.On("login/LoginWithAndroid", {{"<html>Sign in to the café's network</html>"}});
    const std::string_view trouble = GetParam();
    // Replaces the HTML answer with one that stalls, so the sign-in stays under way for the whole
    // test.
    if (trouble == "Slow")
        server.On("login/LoginWithAndroid", {{.Body = R"({"VantrelId": 7})", .Stalls = true}});
    platform::GetConfig().NoBackend = trouble == "None";
    platform::GetConfig().Maintenance = trouble == "Maintenance";
    platform::GetConfig().BackendUrl = trouble == "Html" || trouble == "Slow" ? server.Url() : "";

    Driver game;
    if (trouble == "Down")
        game.Play("backend down\nallow Vantrel");
    game.Play("include returning-player.inc");
    // In the Slow case, frames are run by hand from here until the stub has received a request, so
    // the sign-in is known to be waiting when play goes on.
    game.Start();
    // The driver's frames would wait for the reply that never comes.
    while (trouble == "Slow" && server.Requests().empty())
    {
        Http::WaitForLoopback(0);
        game.Frame();
    }
    game.Play("ready\nwait 1");
    EXPECT_FALSE(VantrelClient::LoggedIn);
    EXPECT_EQ(game.IsShown("Top UI/Maintenance Notification"), trouble == "Maintenance");
    // Changed only after the start, so a saved 12 proves that this session was written and not
    // merely the save it began with.
    PlayerResources::SetDiamonds(12);
    GameState::QueueQuickSave();
    game.Play("wait 10\nexpect saved GameStateDiamonds = 12");
}

// Each parameter is also the name of its test, so it must be unique and made of characters that
// GoogleTest allows in names. The test compares the same strings, and a name it does not know
// would match none of its branches.
INSTANTIATE_TEST_SUITE_P(, BrokenBackend, testing::Values("None", "Down", "Maintenance", "Html", "Slow"),
                         [](const auto& info) { return info.param; });
} // namespace
} // namespace heartwick
