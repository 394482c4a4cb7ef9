/*
 * Checks how what is entered for a test notification becomes one. An option gives the type, hours
 * and minutes give the fire time and text gives the ids; MakeScheduled turns such an entry into a
 * notification, and NotificationsReport describes a list of them.
 */
#include "devmenu/DebugNotificationRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{
using namespace DebugNotificationRules;

// A fixed moment, so that the expected times don't depend on when the tests run.
const DateTime Now = DateTime::FromDate(2027, 1, 4, 12, 0);

TEST(DebugNotificationRules, TheOptionsNameTheAnnouncementKinds)
{
    EXPECT_EQ(TypeFromOption("LTE Girl"), MobileNotificationType::LteGirl);
    EXPECT_EQ(TypeFromOption("LTE Outfits"), MobileNotificationType::LteOutfits);
    EXPECT_EQ(TypeFromOption("LTE Pinup"), MobileNotificationType::LtePinup);
    EXPECT_EQ(TypeFromOption("Sale"), MobileNotificationType::Sale);
    EXPECT_EQ(TypeFromOption("New Girl"), MobileNotificationType::NewGirl);
    EXPECT_EQ(TypeFromOption("New Phone Fling"), MobileNotificationType::NewPhoneFlingAvailable);
    // Text that names none of the kinds gives no type, not a default one.
    EXPECT_EQ(TypeFromOption("Debug"), std::nullopt);
    EXPECT_EQ(TypeFromOption(""), std::nullopt);
}

TEST(DebugNotificationRules, WithoutHoursOrMinutesItFiresInAMinute)
{
    EXPECT_EQ(FireTime(Now, "0", ""), Now.AddMinutes(1));
    // Unreadable text counts as zero, and a total of zero becomes one minute.
    EXPECT_EQ(FireTime(Now, "", "abc"), Now.AddMinutes(1));
    EXPECT_EQ(FireTime(Now, "0", "30"), Now.AddMinutes(30));
    EXPECT_EQ(FireTime(Now, "2", "30"), Now.AddHours(2).AddMinutes(30));
    // A negative number of hours ends in the same minute, not at a time in the past.
    EXPECT_EQ(FireTime(Now, "-3", ""), Now.AddMinutes(1));
}

TEST(DebugNotificationRules, AnEmptyIdIsNoneAndAnUnreadableOneIsZero)
{
    // -1 means that no id was given, while 0 from unreadable text passes as an id.
    EXPECT_EQ(ParseId(""), -1);
    EXPECT_EQ(ParseId("5"), 5);
    EXPECT_EQ(ParseId("x5"), 0);
}

TEST(DebugNotificationRules, TheTitleAndMessageSayWhatTheEntryTests)
{
    Entry item{.Type = MobileNotificationType::LteGirl, .FireTime = Now, .ItemId = 5};
    ScheduledNotification scheduled = MakeScheduled(item, "1.1.0");
    EXPECT_EQ(scheduled.Title, "Item ID Notification LteGirl");
    EXPECT_EQ(scheduled.Message, "Info: Item: 5");
    EXPECT_EQ(scheduled.ItemID, 5);
    EXPECT_EQ(scheduled.CompletedLteID, -1);
    // The target time is stored in an encoded form, so it is compared after decoding.
    EXPECT_EQ(DecodeLocalTime(scheduled.TargetDateTime), Now);

    Entry both{.Type = MobileNotificationType::Sale,
               .FireTime = Now,
               .ItemId = 5,
               .LteId = 7,
               .LargeIcon = "icon_sale",
               .MinVersion = 2};
    scheduled = MakeScheduled(both, "1.1.0");
    EXPECT_EQ(scheduled.Title, "Item and LTE IDs Notification Sale");
    EXPECT_EQ(scheduled.Message, "Info: Item: 5 LTE: 7Ver: 1.1.0 Min: 2 icon_sale");

    // The title depends on which ids are set: item, LTE, both or neither.
    EXPECT_EQ(MakeScheduled({.Type = MobileNotificationType::NewGirl, .LteId = 3}, "1").Title,
              "LTE ID Notification NewGirl");
    EXPECT_EQ(MakeScheduled({.Type = MobileNotificationType::NewGirl}, "1").Title, "Regular Notification NewGirl");
}

TEST(DebugNotificationRules, TheReportListsWhatWillBeSentOrSaysThatNothingWill)
{
    EXPECT_EQ(NotificationsReport({}, {}, "1.1.0"),
              "No notifications will be sent.\nMake sure to set Notification Types and IDs (where required).You can "
              "dismiss this popup at any time");

    // The one-digit month, day, hour and minute show that the report pads them: 01/05/2027 08:05.
    const ScheduledNotification sale = MakeScheduled(
        {.Type = MobileNotificationType::Sale, .FireTime = DateTime::FromDate(2027, 1, 5, 8, 5), .ItemId = 5}, "1.1.0");
    EXPECT_EQ(NotificationsReport({sale}, {MobileNotificationType::LtePinup}, "1.1.0"),
              "Client Version: 1.1.0\n\n<b>Notifications To Cancel:</b>\n-LtePinup\n\n"
              "<b>[Item ID Notification Sale]</b> \nInfo: Item: 5\n<b>Notification Type:</b> [Sale]\n"
              "<b>Fire time:</b> 01/05/2027 08:05\n<b>Item ID:</b> 5\n\nYou can dismiss this popup at any time");
}

} // namespace
} // namespace heartwick
