#pragma once

#include "content/backend/WireRecord.h"

#include <cstdint>
#include <string>

namespace heartwick
{

// One reminder of the back-end's schedule, as the event record carries it.
struct ScheduledNotification
{
    // A kind of reminder, by its number; 100 is the developers' own.
    std::int32_t NotificationType = 100;
    std::string Title;
    std::string Message;
    // With 0 or more: only while that limited-time event is not completed.
    std::int32_t CompletedLteID = -1;
    // With 0 or more: only while the player does not own that item.
    std::int64_t ItemID = -1;
    std::string LargeIcon;
    std::int32_t MinVersion = -1;
    std::int32_t MaxVersion = -1;
    // A saved date, read back as the local time.
    std::int64_t TargetDateTime = 0;

    bool operator==(const ScheduledNotification&) const = default;
    WIRE_FIELDS(WireRecord, NotificationType, Title, Message, CompletedLteID, ItemID, LargeIcon, MinVersion, MaxVersion,
                TargetDateTime)
};

} // namespace heartwick
