/*
 * Checks the rules behind notifications as plain functions, without a running game. Kinds map to
 * platform ids, channels, icons and preference keys; stored id lists are read and extended;
 * announcements are filtered by version, owned item and completed event. The later tests follow a
 * reminder's time out of the night and then the command lines that start and stop its timer. Most
 * of them are tables, where a new rule needs a new row.
 */
#include "services/notifications/NotificationRules.h"

#include "platform/LocalNotifications.h"
#include "presentation/screens/MobileFeaturesUtil.h"

namespace heartwick
{
namespace
{
using enum MobileNotificationType;

TEST(NotificationRules, IdsChannelsAndIconsByKind)
{
    // The platform id is the kind shifted left by 24 bits plus the id, so kinds do not collide
    // while ids stay below 1 << 24: kind 1 with id 7 gives 16777223. The row for 9 has no named
    // kind and shows the fallbacks: the offline channel and icon, and a key that ends in the
    // number.
    struct Case
    {
        MobileNotificationType type;
        int32_t id;
        int32_t platformId;
        std::string_view channel;
        std::string_view icon;
        std::string_view key;
    } cases[] = {
        {UserAway, 0, 0, "hw_offlineProgress", "icon_offline", "DO-NOT-BACKUP_MNM_ID_TYPE_UserAway"},
        {PhoneFlingNewText, 7, (1 << 24) + 7, "hw_phoneFling", "icon_offline",
         "DO-NOT-BACKUP_MNM_ID_TYPE_PhoneFlingNewText"},
        {Sale, 0, 2 << 24, "hw_announcements", "icon_sale", "DO-NOT-BACKUP_MNM_ID_TYPE_Sale"},
        {NewGirl, 0, 3 << 24, "hw_announcements", "icon_locked", "DO-NOT-BACKUP_MNM_ID_TYPE_NewGirl"},
        {NewPhoneFlingAvailable, 0, 4 << 24, "hw_announcements", "icon_new_convo",
         "DO-NOT-BACKUP_MNM_ID_TYPE_NewPhoneFlingAvailable"},
        {LtePinup, 0, 6 << 24, "hw_announcements", "icon_pinup", "DO-NOT-BACKUP_MNM_ID_TYPE_LtePinup"},
        {LteOutfits, 0, 7 << 24, "hw_announcements", "icon_outfits", "DO-NOT-BACKUP_MNM_ID_TYPE_LteOutfits"},
        {Debug, 0, 100 << 24, "hw_offlineProgress", "icon_offline", "DO-NOT-BACKUP_MNM_ID_TYPE_Debug"},
        {static_cast<MobileNotificationType>(9), 0, 9 << 24, "hw_offlineProgress", "icon_offline",
         "DO-NOT-BACKUP_MNM_ID_TYPE_9"},
    };
    for (const Case& test : cases)
    {
        const int kind = static_cast<int>(test.type);
        EXPECT_EQ(NotificationRules::PlatformId(test.type, test.id), test.platformId) << kind;
        EXPECT_EQ(NotificationRules::ChannelOf(test.type), test.channel) << kind;
        EXPECT_EQ(NotificationRules::DefaultIconOf(test.type), test.icon) << kind;
        EXPECT_EQ(NotificationRules::IdKey(test.type), test.key) << kind;
        EXPECT_EQ(NotificationRules::KeepsList(test.type), test.type == PhoneFlingNewText) << kind;
    }
}

TEST(NotificationRules, StoredIdListsReadUpToTheFirstBrokenPiece)
{
    using Ids = std::vector<int32_t>;
    EXPECT_EQ(NotificationRules::ParseIdList(""), Ids{});
    EXPECT_EQ(NotificationRules::ParseIdList("16777223"), Ids{16777223});
    // Reading stops at x, so the valid 4 behind it is lost and the ids before it are kept. A list
    // broken at its first piece is therefore empty.
    EXPECT_EQ(NotificationRules::ParseIdList("1`2`x`4"), (Ids{1, 2}));
    EXPECT_EQ(NotificationRules::ParseIdList("oops`2"), Ids{});
    // The separator goes between ids, so the first one is written without it.
    EXPECT_EQ(NotificationRules::AppendId("", 5), "5");
    EXPECT_EQ(NotificationRules::AppendId("5", 6), "5`6");
}

TEST(NotificationRules, AnnouncementsHonourVersionsItemsAndEvents)
{
    // The game is at version 39, the player owns item 12 and has completed event 3.
    const NotificationRules::Circumstances circumstances{39, [](int64_t item) { return item == 12; },
                                                         [](int lte) { return lte == 3; }};
    // A version of -1 stands for an unknown one. An entry with either version bound is then held
    // back, while entries without bounds are still judged by item and event.
    const NotificationRules::Circumstances noVersion{-1, circumstances.OwnsItem, circumstances.EventCompleted};
    // Both bounds include their own version: at 39, a minimum or a maximum of 39 posts, while a
    // minimum of 40 or a maximum of 38 does not. Owning the item or having completed the event
    // suppresses the entry.
    struct Case
    {
        ScheduledNotification entry;
        bool posted;
        bool postedWithoutVersion;
    } cases[] = {
        {{}, true, true},
        {{.MinVersion = 40}, false, false},
        {{.MinVersion = 39}, true, false},
        {{.MaxVersion = 38}, false, false},
        {{.MaxVersion = 39}, true, false},
        {{.ItemID = 12}, false, false},
        {{.ItemID = 13}, true, true},
        {{.CompletedLteID = 3}, false, false},
        {{.CompletedLteID = 4}, true, true},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(NotificationRules::ShouldPost(test.entry, circumstances), test.posted)
            << test.entry.MinVersion << " " << test.entry.MaxVersion << " " << test.entry.ItemID << " "
            << test.entry.CompletedLteID;
        EXPECT_EQ(NotificationRules::ShouldPost(test.entry, noVersion), test.postedWithoutVersion);
    }
}

// The reminder's time, moved out of the night by the rule that counts from the fire time's own date.
TEST(NotificationRules, TheAwayReminderComesTwoDaysOnInDaylight)
{
    // Two days after 22:30 on the 4th is late on the 6th, so the reminder moves to 8:00 on the
    // 7th. One paused at 3:10 stays on the 6th and keeps its minutes, at 8:10. Night begins at
    // 21:00 exactly, as the last two rows show.
    struct Case
    {
        DateTime paused;
        DateTime fires;
    } cases[] = {
        {DateTime::FromDate(2027, 1, 4, 22, 30), DateTime::FromDate(2027, 1, 7, 8)},
        {DateTime::FromDate(2027, 1, 4, 3, 10), DateTime::FromDate(2027, 1, 6, 8, 10)},
        {DateTime::FromDate(2027, 1, 4, 12, 0), DateTime::FromDate(2027, 1, 6, 12, 0)},
        {DateTime::FromDate(2027, 1, 4, 20, 59), DateTime::FromDate(2027, 1, 6, 20, 59)},
        {DateTime::FromDate(2027, 1, 4, 21, 0), DateTime::FromDate(2027, 1, 7, 8)},
    };
    for (const Case& test : cases)
    {
        const NotificationData away = NotificationRules::AwayReminder(test.paused);
        EXPECT_EQ(MobileFeaturesUtil::AdjustDateTime(away.FireTime), test.fires) << test.paused.ToIso();
        EXPECT_EQ(away.NotificationType, UserAway);
        EXPECT_EQ(away.LargeIcon, "icon_offline");
    }
}

// The timer runs the sender with the texts as plain arguments, whatever they hold.
TEST(NotificationRules, TheTimerCommandKeepsTextsAsArguments)
{
    const platform::LocalNotification notification{.Id = 33554432,
                                                   .Category = "hw_announcements",
                                                   .Title = "Sale; rm -rf ~",
                                                   .Text = "--help $(id)",
                                                   .Icon = "/icons/sale.png",
                                                   .FireTimeUtc = DateTime::FromDate(2027, 1, 6, 8, 5, 9)};
    // The first bare double dash ends the options of systemd-run and the second those of
    // notify-send, so a text that begins with --help is still shown as text. No shell splits or
    // expands the title, since each argument is its own element.
    const std::vector<std::string> expected = {"systemd-run",
                                               "--user",
                                               "--collect",
                                               "--quiet",
                                               "--unit=heartwick-tag-33554432",
                                               "--on-calendar=2027-01-06 08:05:09 UTC",
                                               "--timer-property=AccuracySec=1s",
                                               "--",
                                               "notify-send",
                                               "--app-name=Heartwick",
                                               "--category=hw_announcements",
                                               "--hint=string:desktop-entry:ca.quillmere.heartwick",
                                               "--icon=/icons/sale.png",
                                               "--",
                                               "Sale; rm -rf ~",
                                               "--help $(id)"};
    // The tag and the platform id form the unit's name, and StopTimersCommand must build the same
    // name to find the timer again.
    EXPECT_EQ(platform::TimerCommand(notification, "systemd-run", "notify-send", "tag"), expected);
    EXPECT_EQ(platform::StopTimersCommand("systemctl", "tag", 5),
              (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "heartwick-tag-5.timer"}));
    // Without an id the name ends in a wildcard, which covers the timers that carry this tag.
    EXPECT_EQ(platform::StopTimersCommand("systemctl", "tag", std::nullopt).back(), "heartwick-tag-*.timer");
}
} // namespace
} // namespace heartwick
