/*
 * Plays the hub against a recorded server and checks when saves are uploaded and fetched, what the
 * player is told, and how long a server time answer is shared. Tests count the requests sent so
 * far, so each expected number includes those from earlier steps in the same test. Both suite
 * names stand for the same fixture.
 */
#include "content/backend/VantrelClient.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/HubFixture.h"
#include "core/save/Settings.h"
#include "core/time/ServerClock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/LoadSave.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{

using Cloud = HubFixture;
using ServerClock = HubFixture;

constexpr const char* Upload = "UpdateDynamoUserSession";

TEST_F(Cloud, UploadsAreAMinuteApartAndAlwaysWriteTheQueuedSave)
{
    Start();
    game.Wait(125, 3);
    Hub().CloudSave(true);
    EXPECT_TRUE(Toasts("Game saved successfully!"));
    EXPECT_EQ(Sent("GetDynamoUserSession").size(), 1);
    EXPECT_EQ(Sent(Upload).size(), 1);

    GameState::DateCount = 7;
    GameState::QueueSave();
    Hub().CloudSave(true);
    // The local save is written even though the upload is held back. Keys are stored in Base64.
    EXPECT_EQ(KeyValueStore::Instance().GetInt(ToBase64("GameStateDateCount")), 7);
    game.Wait(1);
    EXPECT_EQ(Sent(Upload).size(), 1);
}

TEST_F(Cloud, AQuickSaveIsUploadedWithinSecondsUnlessBackupsAreOff)
{
    Start();
    GameState::QueueQuickSave();
    game.Wait(3);
    EXPECT_EQ(Sent(Upload).size(), 1);

    Settings::SetData({.DisableCloudBackup = true});
    GameState::QueueQuickSave();
    game.Wait(3);
    EXPECT_EQ(Sent(Upload).size(), 1);
}

TEST_F(Cloud, AFailedUploadIsNotCalledASuccess)
{
    Start();
    GameState::QueueQuickSave();
    // Waits out the minute between uploads, so the next one is really tried. The count of at least
    // 2 below proves the attempt; without it, the missing toast could just mean that nothing was
    // sent.
    game.Wait(65, 3);
    CutConnection();
    Hub().CloudSave(true);
    EXPECT_FALSE(Toasts("Game saved successfully!"));
    EXPECT_GE(Sent(Upload).size(), 2);

    LoadSave::VantrelExportToSlot(true);
    EXPECT_TRUE(Toasts("There was an error saving your game."));
}

TEST_F(Cloud, ADamagedSlotIsRefusedAndTheGameGoesOn)
{
    Start("set GameStateMoney double 500");
    LoadSave::InitLoad({{"hw_save", "lzfcAAAA////"}});
    EXPECT_TRUE(Toasts("damaged"));
    EXPECT_FALSE(game.IsShown("Popups/View Saved Game"));
    EXPECT_EQ(PlayerResources::Cash(), 500);
    EXPECT_TRUE(GameState::UniverseReady.Value());
}

TEST_F(Cloud, TheSlotIsFetchedAtMostTwiceAMinute)
{
    Start();
    // The imports come at 0, 20 and 40 seconds, all within one minute, so the third sends nothing.
    for (const int seconds : {20, 20, 1})
    {
        LoadSave::Import();
        game.Wait(seconds, 3);
    }
    EXPECT_EQ(Sent("GetUserData").size(), 2);
}

TEST_F(Cloud, MaintenanceShowsANoticeForAsLongAsItLasts)
{
    platform::GetConfig().Maintenance = true;
    Start();
    game.Tap("Popups/Maintenance Dialog/Dialog/OK Button");
    game.Wait(1000, 3);
    EXPECT_TRUE(game.IsShown("Top UI/Maintenance Notification"));
    EXPECT_FALSE(game.IsShown("Popups/Maintenance Dialog"));
    // The notice goes as soon as the value changes, with no wait in between.
    VantrelClient::InMaintenance.Set(false);
    EXPECT_FALSE(game.IsShown("Top UI/Maintenance Notification"));
}

TEST_F(ServerClock, SharesOneAnswerForFifteenMinutes)
{
    Start();
    std::string answers;
    const auto ask = [&](char name) {
        // The name is captured by value, because the callback may run after ask has returned. An
        // invalid answer adds an exclamation mark instead.
        Utilities::CheckCachedServerTime({Static, [&answers, name](bool valid) { answers += valid ? name : '!'; }});
    };
    Clock::Advance(TimeSpan::FromMinutes(14));
    ask('a');
    EXPECT_EQ(answers, "a");

    // Now 16 minutes in, the answer is too old. Both questions and the forced check wait for one
    // reply, and then b and c are answered in the order asked.
    Clock::Advance(TimeSpan::FromMinutes(2));
    ask('b');
    ask('c');
    Utilities::ForceCheckCachedServerTime();
    EXPECT_EQ(answers, "a");
    EXPECT_EQ(Sent("GetTime").size(), 1);
    EXPECT_NEAR(Utilities::TimeOffset().TotalSeconds(), 0, 2) << "while the answer is on its way";
    game.Wait(0.2);
    EXPECT_EQ(answers, "abc");

    CutConnection();
    Utilities::ForceCheckCachedServerTime();
    game.Wait(1);
    ask('d');
    EXPECT_EQ(answers, "abc!");
    // After a failed check the server time is the default DateTime, while the offset stays near
    // zero.
    EXPECT_EQ(Utilities::ServerTime(), DateTime{});
    EXPECT_NEAR(Utilities::TimeOffset().TotalSeconds(), 0, 2);
}

} // namespace
} // namespace heartwick
