/*
 * Drives reminders from the game's manager down to the platform layer, with recording doubles for
 * the scheduler and the delivery. Notifications for later end in a Record and those that fall due
 * during play in a list of shown ones, so a test plays the game, moves its clock and compares the
 * two. One test delivers over a private session bus instead, with the scheduler still recorded.
 * LocalNotifications, the platform configuration, the preferences and the universe flag are shared
 * state, so the doubles go in before the game starts.
 */
#include "services/notifications/DesktopNotificationsManager.h"

#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/time/SavedDate.h"
#include "driver/Driver.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "platform/LocalNotifications.h"
#include "presentation/events/PesManager.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/widgets/CheckBox.h"
#include "services/notifications/NotificationRules.h"
#include "support/Process.h"

#include <cstdlib>

namespace heartwick
{
namespace
{
using enum MobileNotificationType;
using platform::LocalNotification;

// Takes the place of the user's scheduler, and remembers what it was asked.
struct Record
{
    std::vector<LocalNotification> Scheduled;
    std::vector<int> Cancelled;
    int CancelledAll = 0;
};

// Writes through a reference because LocalNotifications takes ownership of the scheduler itself;
// the test reads the results from the Record it kept. Schedule reports success, so callers go on
// as if a timer existed.
class RecordingScheduler final : public platform::NotificationScheduler
{
public:
    explicit RecordingScheduler(Record& record) : record(record) {}
    bool Schedule(const LocalNotification& notification) override
    {
        record.Scheduled.push_back(notification);
        return true;
    }
    void Cancel(int id) override { record.Cancelled.push_back(id); }
    void CancelAll() override { ++record.CancelledAll; }

private:
    Record& record;
};

class RecordingDelivery final : public platform::NotificationDelivery
{
public:
    explicit RecordingDelivery(std::vector<LocalNotification>& shown) : shown(shown) {}
    bool Deliver(const LocalNotification& notification) override
    {
        shown.push_back(notification);
        return true;
    }

private:
    std::vector<LocalNotification>& shown;
};

class DesktopNotifications : public testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the script plays, so that nothing the game posts while starting reaches
        // the real desktop.
        platform::LocalNotifications::Instance().Use(std::make_unique<RecordingDelivery>(shown),
                                                     std::make_unique<RecordingScheduler>(record));
        game.Play("include after-tutorial.inc\nwait 1");
        manager = MobileNotificationsManager::Current();
        ASSERT_TRUE(manager);
    }

    // The lists and the record are declared ahead of the game: members are destroyed in reverse,
    // so both are still there for the doubles while the game shuts down.
    std::vector<LocalNotification> shown;
    Record record;
    Driver game;
    Ref<MobileNotificationsManager> manager;
};

TEST_F(DesktopNotifications, APauseLeavesAReminderThatTheResumeWithdraws)
{
    game.Away(60);
    ASSERT_EQ(record.Scheduled.size(), 1u);
    // Refers into the vector, so it holds only while nothing more is scheduled; another push_back
    // could move the elements.
    const LocalNotification& away = record.Scheduled[0];
    EXPECT_EQ(away.Id, 0);
    EXPECT_EQ(away.Category, "hw_offlineProgress");
    EXPECT_EQ(away.Title, "Heartwick misses you ♥");
    // Paused just after 12:00 on the 4th: two days on is daylight already.
    EXPECT_GE(away.FireTimeUtc, DateTime::FromDate(2027, 1, 6, 12, 0));
    EXPECT_LT(away.FireTimeUtc, DateTime::FromDate(2027, 1, 6, 12, 1));
    EXPECT_TRUE(away.Icon.ends_with("icon_offline.png"));
    // The resume withdrew it, and nothing was shown in between.
    EXPECT_EQ(std::ranges::count(record.Cancelled, 0), 1);
    EXPECT_TRUE(platform::LocalNotifications::Instance().Pending().empty());
    EXPECT_TRUE(shown.empty());
    // Getting the default back shows that the stored id was forgotten along with the timer.
    EXPECT_EQ(PlayerPrefs::GetInt("DO-NOT-BACKUP_MNM_ID_TYPE_UserAway", -1), -1);
}

TEST_F(DesktopNotifications, PhoneIdsGatherInAListAndGoTogether)
{
    const DateTime later = Clock::LocalNow().AddHours(3);
    // The stored number is the kind shifted by 24 bits plus the id: (1 << 24) + 7 = 16777223 for
    // the first text and 16777224 for the second. Different ids keep both texts pending, where a
    // shared one would replace the first.
    manager->AddNotification({PhoneFlingNewText, "Dado", "Hi", later, "", "icon_small_default", "", 7});
    manager->AddNotification({PhoneFlingNewText, "Revuv", "Hey", later, "", "icon_small_default", "", 8});
    EXPECT_EQ(PlayerPrefs::GetString("DO-NOT-BACKUP_MNM_ID_TYPE_PhoneFlingNewText"), "16777223`16777224");
    // Forgets earlier cancellations, so that the comparison below sees just those made by
    // CancelNotification.
    record.Cancelled.clear();
    manager->CancelNotification(PhoneFlingNewText);
    EXPECT_EQ(record.Cancelled, (std::vector<int>{16777223, 16777224}));
    EXPECT_FALSE(PlayerPrefs::HasKey("DO-NOT-BACKUP_MNM_ID_TYPE_PhoneFlingNewText"));
}

TEST_F(DesktopNotifications, OnlyTheLastAnnouncementOfAKindStaysAndDueOnesAreShownByTheGame)
{
    // Target times are stored in the saved-date binary form. Both sales carry id 0 and so share
    // the platform id 2 << 24, which is why the second takes the place of the first.
    const auto at = [](int minutes) { return SavedDate::ToBinary(Clock::LocalNow().AddMinutes(minutes)); };
    const std::vector<ScheduledNotification> schedule = {
        {.NotificationType = Sale, .Title = "First sale", .TargetDateTime = at(10)},
        {.NotificationType = Sale, .Title = "Second sale", .TargetDateTime = at(20)},
    };
    manager->HandleScheduledNotifications(&schedule, nullptr);
    ASSERT_EQ(platform::LocalNotifications::Instance().Pending().size(), 1u);
    EXPECT_EQ(platform::LocalNotifications::Instance().Pending()[0].Title, "Second sale");

    // Twenty-one minutes pass the second sale's target at twenty. The first sale's time goes by as
    // well, so a single shown entry also proves that it was dropped.
    game.Wait(21 * 60, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Title, "Second sale");
    EXPECT_EQ(shown[0].Category, "hw_announcements");
    // Its timer was stopped before the game showed it, so that it comes once.
    EXPECT_EQ(record.Cancelled.back(), 2 << 24);
}

TEST_F(DesktopNotifications, SwitchedOffNothingIsPostedButWithdrawingStillWorks)
{
    manager->AddNotification({Sale, "Sale", "", Clock::LocalNow().AddHours(2), "", "icon_small_default", "", 0});
    ASSERT_EQ(record.Scheduled.size(), 1u);

    // The settings dialog's OK acts on the box as the player left it.
    Node& settings = *game.Find("Popups/Settings Popup");
    settings.Get<SettingsUI>()->Init();
    Node& notifications = *settings.Find("Dialog/Notifications Checkbox");
    CheckBox& box = *notifications.Get<CheckBox>();
    if (box.Checked())
        box.ToggleCheck();
    settings.Get<SettingsUI>()->OnOK();
    EXPECT_TRUE(Settings::NotificationsDisabled());
    // Switching off clears the scheduler as a whole once, and also withdraws the sale by its own
    // id, 2 << 24.
    EXPECT_EQ(record.CancelledAll, 1);
    EXPECT_TRUE(std::ranges::count(record.Cancelled, 2 << 24));

    manager->AddNotification({Sale, "Sale", "", Clock::LocalNow().AddHours(2), "", "icon_small_default", "", 0});
    // A pause would normally schedule the away reminder. The count stays at the one sale from
    // before the switch, so neither the new sale nor the pause got through.
    game.Away(60);
    EXPECT_EQ(record.Scheduled.size(), 1u);
}

// A bus of the test's own, with a stand-in for the desktop's notification service that logs every call.
class PrivateSessionBus
{
public:
    // The members are built in declaration order, and each needs the one before: the folder gives
    // the address, the bus listens on it, and the service connects to it. Destruction runs
    // backwards, so the service and the bus go before the folder that holds their socket and log.
    // The nofork option keeps the daemon in the very process that was started.
    PrivateSessionBus()
        : address("unix:path=" + (folder.Path() / "bus").string()),
          bus({"dbus-daemon", "--session", "--nofork", "--address=" + address}),
          service({"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon", "-l", Log().string()},
                  {"DBUS_SESSION_BUS_ADDRESS=" + address})
    {
        // The delivery under test runs in this process, not in a child with its own environment,
        // so the address has to be set here before a delivery is made.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    std::filesystem::path Log() const { return folder.Path() / "calls.log"; }
    // A log that cannot be read yet counts as empty, which lets callers poll while the service is
    // still starting.
    std::string Calls() const { return ReadFile(Log()).value_or(""); }

    TemporaryFolder folder;
    std::string address;
    Process bus;
    Process service;
};

TEST(DesktopNotificationsOnABus, RemindersReachTheDesktopNowAndFromTheirTimers)
{
    if (!std::filesystem::exists("/usr/bin/dbus-daemon") || !std::filesystem::exists("/usr/bin/notify-send"))
        GTEST_SKIP() << "dbus-daemon and notify-send are needed";
    PrivateSessionBus session;
    const std::unique_ptr<platform::NotificationDelivery> delivery = platform::MakeSessionBusDelivery();
    const LocalNotification now{.Id = 1, .Category = "hw_phoneFling", .Title = "Dado", .Text = "Are you up?"};
    // The bus and its service start in the background, so early deliveries may fail; trying again
    // until one succeeds takes the place of a fixed wait.
    ASSERT_TRUE(Eventually([&] { return delivery->Deliver(now); }, 20));
    EXPECT_TRUE(Eventually(
        [&] {
            return session.Calls().find("Notify \"Heartwick\" 0 \"\" \"Dado\" \"Are you up?\"") != std::string::npos;
        },
        5))
        << session.Calls();

    // What a timer runs when the game is closed shows the reminder on the same desktop.
    Record record;
    platform::LocalNotifications::Instance().Use(nullptr, std::make_unique<RecordingScheduler>(record));
    const LocalNotification away{.Id = 0,
                                 .Category = "hw_offlineProgress",
                                 .Title = "Heartwick misses you ♥",
                                 .Text = "Check out all the progress you've made!",
                                 .FireTimeUtc = DateTime::FromDate(2027, 1, 6, 12)};
    // Sent as if on the 4th with a fire time on the 6th, the reminder goes to the scheduler
    // instead of being shown.
    platform::LocalNotifications::Instance().Send(away, DateTime::FromDate(2027, 1, 4, 12));
    ASSERT_EQ(record.Scheduled.size(), 1u);
    std::vector<std::string> command = platform::TimerCommand(record.Scheduled[0], "systemd-run", "notify-send", "t");
    // Everything before the sender belongs to systemd-run. Running the rest directly tests what
    // the timer would execute, without creating a timer or waiting two days.
    const auto sender = std::ranges::find(command, "notify-send");
    ASSERT_NE(sender, command.end());
    Process timer(std::vector<std::string>(sender, command.end()), {"DBUS_SESSION_BUS_ADDRESS=" + session.address});
    EXPECT_EQ(timer.Wait(), 0);
    EXPECT_TRUE(Eventually([&] { return session.Calls().find("Heartwick misses you") != std::string::npos; }, 5))
        << session.Calls();
    // Both name the desktop entry, so that the desktop shows the game's name and icon beside them.
    EXPECT_EQ(std::ranges::count(Split(session.Calls(), '\n'), true,
                                 [](const std::string& call) { return Contains(call, "ca.quillmere.heartwick"); }),
              2)
        << session.Calls();
    // The installed scheduler refers to the local record, so it is replaced before that record
    // goes out of scope.
    platform::LocalNotifications::Instance().Use(nullptr, nullptr);
}
} // namespace
} // namespace heartwick

namespace heartwick
{
namespace
{
// On a test device the developer's stored schedule stands in for the server's; a damaged one does not.
TEST(DeveloperSchedule, TakesThePlaceOfTheServersOnATestDevice)
{
    std::vector<LocalNotification> shown;
    Record record;
    platform::LocalNotifications::Instance().Use(std::make_unique<RecordingDelivery>(shown),
                                                 std::make_unique<RecordingScheduler>(record));
    platform::GetConfig().TestDevice = true;
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    MobileNotificationsManager& manager = *MobileNotificationsManager::Current();
    const int64_t later = SavedDate::ToBinary(Clock::LocalNow().AddHours(2));
    const std::vector<ScheduledNotification> server = {
        {.NotificationType = Sale, .Title = "Server's", .TargetDateTime = later}};
    // The doubled braces are fmt's escapes for single ones; the lone pair takes the target time.
    // The developer's entry is of kind 3, a new girl, while the server's is a sale, so the title
    // below tells which schedule was used.
    PlayerPrefs::SetString("DO-NOT-BACKUPscheduledNotificationsJson",
                           fmt::format(R"({{"Notifications": [{{"NotificationType": 3, "Title": "Developer's",
                                         "TargetDateTime": {}}}], "NotificationsToCancel": [2]}})",
                                       later));
    manager.HandleScheduledNotifications(&server, nullptr);
    ASSERT_EQ(record.Scheduled.size(), 1u);
    EXPECT_EQ(record.Scheduled[0].Title, "Developer's");
    // The developer menu hears which schedule was chosen, and offers its report.
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("Popups/Debug/Notifications Scheduled! Popup"));

    // The damaged text makes the game log a complaint, so the script allows that message before
    // the next call provokes it.
    game.Play("allow \"schedule of notifications is damaged\"");
    PlayerPrefs::SetString("DO-NOT-BACKUPscheduledNotificationsJson", "{\"Notifications\": 7");
    manager.HandleScheduledNotifications(&server, nullptr);
    // The total is two because the developer's entry from the first half is still in the record.
    ASSERT_EQ(record.Scheduled.size(), 2u);
    EXPECT_EQ(record.Scheduled[1].Title, "Server's");
    platform::GetConfig().TestDevice = false;
}
} // namespace
} // namespace heartwick

namespace heartwick
{
namespace
{
// Seen inside an event, the popup stays seen in the main game: the mark is written as it is read.
TEST(NotificationPopup, ComesOnceInEveryUniverse)
{
    Driver game;
    // Setting the mark to 0 makes this returning player one who has not seen the popup.
    game.Play("include returning-player.inc\nset DO-NOT-BACKUPMNM_SEEN_PP int 0\nready");
    EXPECT_TRUE(game.IsShown("Popups/Notifications Popup"));
    game.Tap("Popups/Notifications Popup/Parent/Dialog/Decline Button");
    EXPECT_TRUE(game.IsShown("Popups/Notifications Popup/Parent/Info Panel"));
    // The default of -1 tells a stored refusal, 0, from an answer that was never saved.
    EXPECT_EQ(PlayerPrefs::GetInt(MobileNotificationsManager::PermissionStateKey, -1), 0);
    // Declining leaves the notifications on: only the settings switch them off.
    EXPECT_FALSE(Settings::NotificationsDisabled());
    game.Tap("Popups/Notifications Popup/Parent/Info Panel/Close Button");
    EXPECT_FALSE(game.IsShown("Popups/Notifications Popup"));

    // Clears the mark and enters an event, so that Init shows the popup there. Back in the main
    // game ShouldShowPopup must say no, which it could not if the mark were kept under the event's
    // own keys.
    PlayerPrefs::DeleteKey(MobileNotificationsManager::KeyHasShownPermissionPopupBefore, false, true);
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = "hw_pes4"}));
    Universe::PES = true;
    MobileNotificationsManager::Init();
    EXPECT_TRUE(game.IsShown("Popups/Notifications Popup"));
    Universe::PES = false;
    PesManager::SetActive(nullptr);
    EXPECT_FALSE(MobileNotificationsManager::Current()->ShouldShowPopup());
}
} // namespace
} // namespace heartwick
