/*
 * Checks how the game works out the server's time from the device's clock. The fixture sets a
 * virtual clock to DeviceNow and collects requests for the time in asked, until the test calls
 * Reply with an answer or a failure. Note supplies the callback whose results gather in told. A
 * test can so decide when an answer comes, and see whether one was asked for at all.
 */
#include "core/time/ServerClock.h"

#include "core/save/PlayerPrefs.h"
#include "core/time/ClockRequests.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

const DateTime DeviceNow = DateTime::FromDate(2027, 1, 4, 12);

// The clock with a back-end that the test answers by hand.
class HandAnsweredClock : public testing::Test
{
protected:
    HandAnsweredClock()
    {
        Clock::UseVirtual(DeviceNow);
        ClockRequests::SignedIn.Answer([this] { return signedIn; });
        ClockRequests::TestDevice.Answer([this] { return testDevice; });
        ClockRequests::AskTime.Answer([this](Callback<std::optional<DateTime>> reply) { asked.push_back(reply); });
    }

    void Reply(std::optional<DateTime> time)
    {
        // The list is emptied first, so a callback that asks again waits for the next Reply and
        // does not disturb this loop.
        for (const auto& reply : std::exchange(asked, {}))
            reply(time);
    }

    // What the callbacks were told, in order.
    Callback<bool> Note()
    {
        return {Static, [this](bool valid) { told.push_back(valid); }};
    }

    bool signedIn = true;
    bool testDevice = false;
    std::vector<Callback<std::optional<DateTime>>> asked;
    std::vector<bool> told;
};

// The first answer comes in an hour behind the device, and the next one fails.
TEST_F(HandAnsweredClock, AFailedAnswerIsInvalidAndKeepsTheLastGoodOffset)
{
    Utilities::ForceCheckCachedServerTime();
    Reply(DeviceNow.AddHours(-1));
    Utilities::CheckCachedServerTime(Note());
    // The check above was answered from the earlier reply. An hour later that is too old, so the
    // next check asks again and meets the failure.
    Clock::Advance(TimeSpan::FromHours(1));
    Utilities::CheckCachedServerTime(Note());
    Reply(std::nullopt);

    EXPECT_EQ(told, (std::vector{true, false}));
    EXPECT_EQ(Utilities::ServerTime(), DateTime{});
    // Device minus server, so a server that is behind gives a positive offset.
    EXPECT_EQ(Utilities::TimeOffset(), TimeSpan::FromHours(1));
}

TEST_F(HandAnsweredClock, WithoutASignInAsksNothingButAConnectionCheck)
{
    signedIn = false;
    Utilities::CheckCachedServerTime(Note());
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(Utilities::TimeRequested());
    EXPECT_EQ(Utilities::ServerTime(), DeviceNow);

    std::vector<std::string> seen;
    for (const std::optional<DateTime>& answer : {std::optional(DeviceNow), std::optional<DateTime>()})
    {
        // This asks even without a sign-in: a time means connected, a failure offline.
        Utilities::CheckConnection({Static, [&] { seen.push_back("connected"); }},
                                   {Static, [&] { seen.push_back("offline"); }});
        Reply(answer);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "offline"}));
    EXPECT_TRUE(told.empty());
}

TEST_F(HandAnsweredClock, ATestDeviceMovesItsOwnClockByTheSavedDays)
{
    testDevice = true;
    PlayerPrefs::SetInt("GameStateDateOffset", 3);
    Utilities::CheckCachedServerTime(Note());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(told, std::vector{true});
    // The saved 3 days are added to the device's clock, so 4 January becomes 7 January.
    EXPECT_EQ(Utilities::ServerTime(), DeviceNow.AddDays(3));
}

} // namespace
} // namespace heartwick
