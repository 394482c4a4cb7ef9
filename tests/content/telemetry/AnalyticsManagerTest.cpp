/*
 * Follows telemetry events from the static calls that report them to the requests that reach a
 * stub server. Events queue up and leave as one JSON array after a quiet time, at fifty events or
 * when the game loses focus. Each has a running number, whose next value is kept in the player's
 * preferences. The tests move the game's time by hand, then read back the bodies and headers that
 * the stub received. The last two check the text of an event and the compression of a batch
 * without a game.
 */
#include "content/telemetry/AnalyticsManager.h"

#include "content/backend/VantrelClient.h"

#include "content/telemetry/AnalyticsBatch.h"
#include "content/telemetry/WalletReports.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"
#include "support/Headless.h"
#include "support/StubServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace heartwick
{
namespace
{
using nlohmann::json;

constexpr const char* Relay = "tracking/v1/TrackEvent";

class AnalyticsManagerTest : public testing::Test
{
protected:
    AnalyticsManagerTest()
    {
        platform::GetConfig().BackendUrl = server.Url();
        server.On(Relay, {{"{}"}});
    }

    std::size_t BatchCount() const { return server.Requests(Relay).size(); }
    // Throws if that batch has not arrived, so a test fails here instead of reading an absent
    // request.
    json Batch(int index) const { return json::parse(server.Requests(Relay).at(index).Body); }

    // Sends the queue without the five quiet seconds, and gives the request time to be answered.
    void LoseFocus()
    {
        Scene::FindFirst<AnalyticsManager>()->OnApplicationFocus(false);
        game.Run(0.2);
    }

    StubServer server;
    Headless game;
    ErrorLog log;
};

TEST_F(AnalyticsManagerTest, ABatchLeavesAfterFiveQuietSecondsOrAtFiftyEvents)
{
    AnalyticsManager::Initialize("token");
    for (int step = 0; step < 49; ++step)
    {
        // Four seconds between events is less than the five quiet ones, so 49 events stay queued
        // over 196 seconds.
        AnalyticsManager::OnTutorialStep(step, "Step");
        game.Frame(4);
    }
    EXPECT_EQ(BatchCount(), 0U);
    // The fiftieth event sends the batch within 0.2 seconds, with no quiet time. It is last in the
    // batch, at index 49, and has no payload.
    AnalyticsManager::OnHardReset();
    game.Run(0.2);
    ASSERT_EQ(Batch(0).size(), 50U);
    EXPECT_TRUE(Batch(0)[49]["payload"].is_null());
    EXPECT_EQ(server.Requests(Relay)[0].Headers.at("Content-Encoding"), "gzip");

    AnalyticsManager::SetAuthToken("renewed");
    AnalyticsManager::OnHardReset();
    // 4.8 seconds is just short of the quiet time, and the next 0.5 goes past it.
    game.Run(4.8);
    EXPECT_EQ(BatchCount(), 1U);
    game.Run(0.5);
    // The first batch took the numbers 0 to 49.
    EXPECT_EQ(Batch(1)[0]["client_event_count"], 50);
    EXPECT_EQ(server.Requests(Relay)[1].Headers.at("X-Authorization"), "renewed");
    // A lone hard reset makes about 120 bytes with its brackets, which is under the 128 at which
    // compression begins.
    EXPECT_FALSE(server.Requests(Relay)[1].Headers.contains("Content-Encoding"));
}

TEST_F(AnalyticsManagerTest, NumbersGoOnPastLostBatchesStopsAndOfflineRuns)
{
    // The stored value is the number that the next event gets. Before Initialize, an event takes
    // no number and saving does nothing to it, so the first event sent below still has 40.
    PlayerPrefs::SetLong("ana.ev", 40);
    AnalyticsManager::OnHardReset();
    AnalyticsManager::SaveState();
    EXPECT_THROW(AnalyticsManager::DestroyInstance(), std::logic_error);

    // The first batch fails and the next succeeds.
    server.On(Relay, {{"", 500}, {"{}"}});
    AnalyticsManager::Initialize("token");
    EXPECT_THROW(AnalyticsManager::Initialize("token"), std::logic_error);
    AnalyticsManager::OnSoftReset(2);
    LoseFocus();
    EXPECT_EQ(Batch(0)[0]["client_event_count"], 40);
    EXPECT_TRUE(log.Has("Error sending analytics data: (500) HTTP 500\n(No further information)"));

    // This event takes 41 and is lost with the stop. The next comes while telemetry is stopped and
    // takes no number.
    AnalyticsManager::OnSoftReset(3);
    AnalyticsManager::DestroyInstance();
    AnalyticsManager::OnSoftReset(4);
    game.Frame();
    AnalyticsManager::Initialize("token");
    LoseFocus();
    // Neither the failed batch nor the event dropped at the stop is sent after the new start.
    EXPECT_EQ(BatchCount(), 1U);

    AnalyticsManager::OnSoftReset(5);
    LoseFocus();
    ASSERT_EQ(Batch(1).size(), 1U);
    // 40 went with the failed batch and 41 with the stop. Lost numbers are not used again, so the
    // gap shows in what is sent.
    EXPECT_EQ(Batch(1)[0]["client_event_count"], 42);
    EXPECT_EQ(PlayerPrefs::GetLong("ana.ev"), 43);
}

TEST_F(AnalyticsManagerTest, ARefusedTokenIsRenewedAndTheBatchGoesAgainAheadOfLaterEvents)
{
    server.On("login/LoginWithAndroid", {{json{{"VantrelId", 7}, {"AuthToken", "renewed"}}.dump()}});
    server.On(Relay, {{R"({"Error": {"ErrorType": 2}})", 401}, {"{}"}});
    // The renewed token reaches telemetry through this listener, so without it the second attempt
    // would still carry the expired one.
    VantrelClient::OnAuthTokenChanged.AddListener(Static, &AnalyticsManager::SetAuthToken);
    AnalyticsManager::Initialize("expired");
    AnalyticsManager::OnTutorialStep(1, "First");
    AnalyticsManager::OnTutorialStep(2, "Second");
    // Called directly, not through LoseFocus, so that no time passes and the third event is queued
    // before the first batch has its answer.
    Scene::FindFirst<AnalyticsManager>()->OnApplicationFocus(false);
    AnalyticsManager::OnTutorialStep(3, "Third");
    game.Run(7);

    ASSERT_EQ(BatchCount(), 2U);
    EXPECT_EQ(server.Requests("login/LoginWithAndroid").size(), 1U);
    EXPECT_EQ(server.Requests(Relay)[0].Headers.at("X-Authorization"), "expired");
    EXPECT_EQ(server.Requests(Relay)[1].Headers.at("X-Authorization"), "renewed");
    std::vector<int> numbers;
    for (const json& event : Batch(1))
        numbers.push_back(event["client_event_count"]);
    // The refused batch had 0 and 1. They go again at the front, and 2 joins behind them.
    EXPECT_EQ(numbers, (std::vector{0, 1, 2}));
    EXPECT_FALSE(log.Has("Error sending analytics data"));
}

TEST_F(AnalyticsManagerTest, WhatIsQueuedAtClosingGoesOnceWithTheNextStart)
{
    // Each start of the game in turn: the component ends with the process, which does not stop telemetry.
    const auto closeAndStartAgain = [this] {
        Scene::FindFirst<AnalyticsManager>()->OnApplicationQuit();
        Scene::FindFirst<AnalyticsManager>()->GetNode().Destroy();
        // Longer than the quiet time, to show that nothing is sent while the component is gone.
        game.Run(7);
        AnalyticsManager::Initialize("token");
    };
    AnalyticsManager::Initialize("token");
    AnalyticsManager::OnTutorialStep(1, "First");
    AnalyticsManager::OnTutorialStep(2, "Second");
    closeAndStartAgain();
    EXPECT_EQ(BatchCount(), 0U);
    game.Run(7);
    ASSERT_EQ(BatchCount(), 1U);
    EXPECT_EQ(Batch(0).size(), 2U);
    EXPECT_EQ(Batch(0)[1]["payload"]["step_name"], "Second");

    AnalyticsManager::OnTutorialStep(3, "Third");
    // The second closing follows the new start at once, before the quiet time is over, so the
    // event has to outlast two closings and still go once.
    closeAndStartAgain();
    closeAndStartAgain();
    game.Run(7);
    ASSERT_EQ(BatchCount(), 2U);
    ASSERT_EQ(Batch(1).size(), 1U);
    EXPECT_EQ(Batch(1)[0]["client_event_count"], 2);

    AnalyticsManager::OnTutorialStep(4, "Fourth");
    Scene::FindFirst<AnalyticsManager>()->OnApplicationQuit();
    // Stopping telemetry also discards what closing had saved, so the next start finds nothing to
    // send.
    AnalyticsManager::DestroyInstance();
    AnalyticsManager::Initialize("token");
    game.Run(7);
    EXPECT_EQ(BatchCount(), 2U) << "a player who turned telemetry off gets nothing sent";
}

TEST_F(AnalyticsManagerTest, ReportsCarryTheFieldsThatTheRelayKnows)
{
    AnalyticsManager::Initialize("token");
    // A change of 0 makes no event, so the seven reports here give a batch of six.
    AnalyticsManager::OnTimeBlockUpdate(3, {}, "unchanged", 0);
    // Events carry this view's id until ClearViewId, after which the field is null.
    AnalyticsManager::UpdateViewId();
    AnalyticsManager::OnStorePageOpen("boosts", {"a", "b"}, "main");
    // An amount of zero is logged as an error, yet the event is still sent.
    AnalyticsManager::OnResourceChange("cash", "type", "subtype", "id", "0", "9", "main");
    AnalyticsManager::ClearViewId();
    AnalyticsManager::OnStoreItemClicked("a", 2);
    AnalyticsManager::OnAchievementUnlocked(12);
    AnalyticsManager::OnGirlProgress(1, 2, "main", {3, 4, 5, 6}, {}, {}, {});
    AnalyticsManager::OnPhoneFlingUpdate(12, -104);
    LoseFocus();

    const json batch = Batch(0);
    ASSERT_EQ(batch.size(), 6U);
    EXPECT_EQ(batch[0]["payload"], R"({"page_id": "boosts", "content_arrangement": "a,b", "page_view_id": "viewid1",
                                       "universe_id": "main"})"_json);
    EXPECT_EQ(batch[1]["payload"], R"({"resource": "cash", "item_type": "type", "item_subtype": "subtype",
        "item_id": "id", "amount": "0", "balance": "9", "universe_id": "main", "page_view_id": "viewid1"})"_json);
    EXPECT_TRUE(log.Has("Amount was zero!"));
    EXPECT_TRUE(batch[2]["payload"].at("page_view_id").is_null());
    EXPECT_EQ(batch[3]["payload"], R"({"achievement_id": "ACH12"})"_json);
    // The requirement is a string that holds JSON, not a nested object.
    EXPECT_EQ(batch[4]["payload"]["requirements_status_1"], R"({"Type":3,"Id":4,"Quantity":5,"Current":6})");
    // Byte for byte, as the relay has always had it.
    EXPECT_THAT(server.Requests(Relay)[0].Body, testing::HasSubstr(R"("payload":{"girl_id":12,"message_id":-104}})"));
}

TEST_F(AnalyticsManagerTest, TheWalletsAnnouncedChangesAreReportedOnceHoweverOftenTheGameIsComposed)
{
    AnalyticsManager::Initialize("token");
    ReportWalletChanges();
    // A second call must not listen twice, or the one change below would be reported twice.
    ReportWalletChanges();
    PlayerResources::SetDiamonds(10);
    // From 10 to 7 gives the amount -3. SetDiamonds alone reported nothing, so the batch has one
    // event.
    Utilities::SetDiamondsPlayerInitiated(7, "gift", "rose", "g1");
    LoseFocus();

    const json batch = Batch(0);
    ASSERT_EQ(batch.size(), 1U);
    EXPECT_EQ(batch[0]["payload"], R"({"resource": "diamonds", "item_type": "gift", "item_subtype": "rose",
        "item_id": "g1", "amount": "-3", "balance": "7", "universe_id": "main", "page_view_id": null})"_json);
}

TEST(AnalyticsBatch, IsCompressedOnlyAbove128Bytes)
{
    // The array's two brackets count: 126 characters make 128 bytes, which stay plain, and 127
    // make 129, which start with gzip's two marker bytes.
    EXPECT_FALSE(AnalyticsBatch({std::string(126, '1')}).IsCompressed);
    EXPECT_TRUE(AnalyticsBatch({std::string(127, '1')}).Body.starts_with("\x1f\x8b"));
}

TEST(AnalyticsBatch, AnEventBearsItsLocalTimeWithTheOffset)
{
    // A tick is 100 nanoseconds, so 34,567 ticks are 0.0034567 seconds, and an offset of -3.5
    // hours is written -03:30.
    const DateTime time = DateTime::FromDate(2024, 5, 1, 21, 7, 33) + TimeSpan{34'567};
    EXPECT_EQ(AnalyticsEvent("hard_reset", time, TimeSpan::FromHours(-3.5), 8, "null"),
              R"({"eventType":"hard_reset","eventTimeLocal":"2024-05-01T21:07:33.0034567-03:30",)"
              R"("client_event_count":8,"payload":null})");
    // Every field keeps its width, whatever its value.
    EXPECT_EQ(AnalyticsEvent("a", DateTime::FromDate(987, 12, 31, 0, 0, 9), TimeSpan::FromHours(12.75), 0, "{}"),
              R"({"eventType":"a","eventTimeLocal":"0987-12-31T00:00:09.0000000+12:45","client_event_count":0,)"
              R"("payload":{}})");
    // One tick short of a full second must stay .9999999 and not round up to the next second.
    EXPECT_EQ(
        AnalyticsEvent("b", DateTime::FromDate(2031, 1, 2, 3, 4, 5) + TimeSpan{9'999'999}, TimeSpan{}, 1234567, "7"),
        R"({"eventType":"b","eventTimeLocal":"2031-01-02T03:04:05.9999999+00:00","client_event_count":1234567,)"
        R"("payload":7})");
}
} // namespace
} // namespace heartwick
