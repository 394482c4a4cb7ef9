/*
 * Follows analytics events from the AdjustEventManager queue to the attribution service's log. The
 * first tests use the static queue directly, for threads, token names and the analytics switch.
 * The later ones start the whole game, queue events and let a second pass so that the queue is
 * drained before the log is read. The queue and the switch are shared by the whole process.
 */
#include "services/attribution/EventForwarders.h"

#include "driver/Driver.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "services/privacy/PrivacySettings.h"
#include "support/Headless.h"

#include <thread>

namespace heartwick
{
namespace
{
TEST(EventForwarders, FourThreadsQueueTenThousandEventsAndNoneIsLost)
{
    constexpr int Threads = 4;
    constexpr int EachThread = 2500;
    std::vector<AdjustEventManager::AdjustEvent> taken;
    // Atomic because the producers raise it while the main thread reads it in its loop.
    std::atomic<int> finished = 0;
    std::vector<std::thread> producers;
    for (int thread = 0; thread < Threads; ++thread)
        producers.emplace_back([thread, &finished] {
            // Odd numbers become plain events and even ones purchases, so both ways into the queue
            // compete for it. The label, such as "2:17", carries the thread and its number.
            for (int n = 0; n < EachThread; ++n)
                if (n % 2)
                    AdjustEventManager::QueueEvent(fmt::format("{}:{}", thread, n));
                else
                    AdjustEventManager::QueuePurchase(1, "USD", fmt::format("{}:{}", thread, n));
            ++finished;
        });
    // The main thread takes while the others still add, as the drain does each frame.
    while (finished < Threads)
        std::ranges::move(AdjustEventManager::TakeQueued(), std::back_inserter(taken));
    for (std::thread& producer : producers)
        producer.join();
    // A producer may add events after the loop's last take and finish before the loop tests the
    // count again. Those are still queued, so one more take is needed once all threads have
    // joined.
    std::ranges::move(AdjustEventManager::TakeQueued(), std::back_inserter(taken));

    ASSERT_EQ(taken.size(), std::size_t{Threads * EachThread});
    // The next number expected from each thread. Together with the size check this rules out gaps,
    // duplicates and swapped events.
    std::vector<int> next(Threads, 0);
    for (const auto& event : taken)
    {
        // A purchase carries its label in the item parameter, a plain event in its name.
        const std::string& label = event.IsPurchase() ? event.EventParams.at("vt_itemid") : event.EventName;
        // Only the first character is read as the thread, so this holds for at most ten threads.
        // "2:17" gives thread 2 and number 17.
        const auto [thread, n] = std::pair{label[0] - '0', std::stoi(label.substr(2))};
        // Each thread's events stay in the order it queued them.
        ASSERT_EQ(n, next[thread]++) << label;
        EXPECT_EQ(event.IsPurchase(), n % 2 == 0);
    }
}

TEST(EventForwarders, TokensByNameInAnyCase)
{
    EXPECT_EQ(AdjustEventManager::EventNameToToken("Login"), AdjustEventManager::EventNameToToken("login"));
    // A known name must turn into something else, its token, while an unknown one comes back
    // unchanged.
    EXPECT_NE(AdjustEventManager::EventNameToToken("login"), "login");
    EXPECT_EQ(AdjustEventManager::EventNameToToken("something_else"), "something_else");
}

TEST(EventForwarders, NothingIsQueuedWhileAnalyticsIsOff)
{
    // Throws away whatever earlier tests left in the shared queue, which would otherwise fail the
    // check at the end.
    AdjustEventManager::TakeQueued();
    PrivacySettings::AnalyticsDisabled = true;
    AdjustEventManager::QueuePurchase(2, "USD", "item");
    AdjustEventManager::QueueEvent("login");
    // Analytics is on again before the queue is looked at, so the events must have been dropped
    // when queued and not merely held back.
    PrivacySettings::AnalyticsDisabled = false;
    EXPECT_TRUE(AdjustEventManager::TakeQueued().empty());
}

std::string AttributionLog()
{
    // A missing log reads as empty text, which the test with analytics off relies on.
    return ReadFile(std::filesystem::path(platform::GetConfig().DataDir) / "attribution.log").value_or("");
}

// What is queued before the service answers is sent after, in order; a token of its own goes as it is.
TEST(EventForwarders, TheLoginStartsTheServiceAndTheQueueFollows)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    AdjustEventManager::QueueEvent("adjust.abc123");
    AdjustEventManager::QueueEvent("ad_revenue", {}, {{"revenue", "0.25"}, {"adNetwork", "Heartwick"}});
    // This amount can't be read as a number. The error it causes is allowed by the script below,
    // and the event must not reach the log.
    AdjustEventManager::QueueEvent("ad_revenue", {}, {{"revenue", "lots"}});
    game.Play("allow \"Revenue was not formatted correctly\"\nwait 1");
    const std::string log = AttributionLog();
    EXPECT_NE(log.find("start app="), std::string::npos) << log;
    const auto login = log.find("event " + AdjustEventManager::EventNameToToken("login"));
    const auto own = log.find("event abc123\n");
    ASSERT_NE(login, std::string::npos) << log;
    ASSERT_NE(own, std::string::npos) << log;
    // The game queued the login while it was starting, before this test added its own event, so
    // its line has to come first.
    EXPECT_LT(login, own);
    EXPECT_NE(log.find("ad-revenue source=Heartwick amount=0.25 USD"), std::string::npos) << log;
    // One ad_revenue event is logged twice: as an ad-revenue record with its source and as an
    // ordinary event with the amount. USD is filled in, as the event named no currency.
    EXPECT_NE(log.find("event " + AdjustEventManager::EventNameToToken("ad_revenue") + " revenue=0.25 USD"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("lots"), std::string::npos);
    // The push token reached the service, and no log holds it.
    EXPECT_NE(log.find("push-token"), std::string::npos);
}

TEST(EventForwarders, AnEventWithoutATokenIsNotSentAndThatIsSaidOnce)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    // Created after the game has started, so only messages from the events below are counted.
    const ErrorLog lines(true);
    // As a first purchase and an unlocked contact are sent when this build names no token for them.
    AdjustEventManager::QueueEvent("adjust.");
    AdjustEventManager::QueueEvent("adjust.", {}, {{"Count", "3"}});
    // A good event behind the two without a token shows that they don't block the queue.
    AdjustEventManager::QueueEvent("adjust.abc123");
    game.Play("wait 1");
    const std::string log = AttributionLog();
    EXPECT_NE(log.find("event abc123\n"), std::string::npos) << log;
    // An event sent with an empty token would leave a line that ends right after the word "event".
    for (const std::string& line : Split(log, '\n'))
        EXPECT_FALSE(line.ends_with(" event ")) << log;
    // Two events lack a token, but the message must appear once and not for each of them.
    EXPECT_EQ(std::ranges::count_if(lines.Lines,
                                    [](const std::string& line) { return Contains(line, "no attribution token"); }),
              1);
}

TEST(EventForwarders, WithAnalyticsOffNothingReachesTheServices)
{
    Driver game;
    // The setting is stored before "ready", so it already holds when the game would start the
    // services.
    game.Play("include returning-player.inc\nset SettingsAnalyticsDisabled int 1\nready\nwait 2");
    EXPECT_TRUE(PrivacySettings::AnalyticsDisabled);
    EXPECT_EQ(AttributionLog(), "");
    // Stricter than an empty log: the social service must not have written its file at all.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(platform::GetConfig().DataDir) / "social.log"));
}
} // namespace
} // namespace heartwick
