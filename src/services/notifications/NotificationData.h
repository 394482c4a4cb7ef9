#pragma once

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
};
} // namespace heartwick
