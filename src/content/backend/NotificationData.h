#pragma once

#include "content/backend/WireRecord.h"
#include "core/Prelude.h"

namespace heartwick
{
// The kinds of notification, each with its own channel and default icon. The number is stored and is the top byte of
// the platform id.
enum class MobileNotificationType : int32_t
{
    UserAway = 0,
    PhoneFlingNewText = 1,
    Sale = 2,
    NewGirl = 3,
    NewPhoneFlingAvailable = 4,
    LteGirl = 5,
    LtePinup = 6,
    LteOutfits = 7,
    Debug = 100,
};

// One notification to post.
struct NotificationData
{
    MobileNotificationType NotificationType{};
    // The caller's number within the kind (the phone uses the contact id).
    int32_t ID = 0;
    std::string Title;
    std::string Text;
    // Local time.
    DateTime FireTime;
    std::string Subtitle;
    std::string SmallIcon = "icon_small_default";
    // Empty means the kind's default.
    std::string LargeIcon;

    NotificationData() = default;
    NotificationData(MobileNotificationType notificationType, std::string title, std::string text, DateTime fireTime,
                     std::string subtitle, std::string smallIcon, std::string largeIcon, int32_t id)
        : NotificationType(notificationType), ID(id), Title(std::move(title)), Text(std::move(text)),
          FireTime(fireTime), Subtitle(std::move(subtitle)), SmallIcon(std::move(smallIcon)),
          LargeIcon(std::move(largeIcon))
    {
    }
};

// One entry of a server's schedule of announcements, as the event package carries it.
struct ScheduledNotification
{
    MobileNotificationType NotificationType = MobileNotificationType::Debug;
    std::string Title;
    std::string Message;
    // When 0 or more: posted only while that limited-time event is not completed.
    int32_t CompletedLteID = -1;
    // When 0 or more: posted only while the owned-item set lacks that item.
    int64_t ItemID = -1;
    std::string LargeIcon;
    // When 1 or more: the lowest and highest client versions that get it.
    int32_t MinVersion = -1;
    int32_t MaxVersion = -1;
    // The fire time in the standard 64-bit encoding of a date-time, read as local time.
    int64_t TargetDateTime = 0;

    WIRE_FIELDS(WireRecord, NotificationType, Title, Message, CompletedLteID, ItemID, LargeIcon, MinVersion, MaxVersion,
                TargetDateTime)
};
} // namespace heartwick
