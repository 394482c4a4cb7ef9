#pragma once

#include "content/backend/NotificationData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a tester's entries in the developer menu become a schedule of notifications, and how a schedule is reported.
namespace heartwick::DebugNotificationRules
{

// The kind that a dropdown option names; none for any other text, whose entry is skipped.
std::optional<MobileNotificationType> TypeFromOption(std::string_view option);

// Hours and minutes from now, before the night is skipped; a minute when both are 0, empty or unreadable.
DateTime FireTime(DateTime localNow, std::string_view hours, std::string_view minutes);

// An id field: an empty one counts as -1, unreadable text as 0.
std::int64_t ParseId(std::string_view text);

struct Entry
{
    MobileNotificationType Type = MobileNotificationType::Debug;
    DateTime FireTime;
    std::int64_t ItemId = -1;
    std::int32_t LteId = -1;
    std::string LargeIcon;
    std::int32_t MinVersion = -1;
    std::int32_t MaxVersion = -1;
};

// The schedule's entry, with the title and message that tell the tester what it tests.
ScheduledNotification MakeScheduled(const Entry& entry, std::string_view applicationVersion);

// The same 64-bit encoding of a local time that the schedule's reader takes.
std::int64_t EncodeLocalTime(DateTime time);
DateTime DecodeLocalTime(std::int64_t encoded);

std::string NotificationsReport(const std::vector<ScheduledNotification>& notifications,
                                const std::vector<MobileNotificationType>& toCancel,
                                std::string_view applicationVersion);

} // namespace heartwick::DebugNotificationRules
