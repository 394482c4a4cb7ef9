#pragma once

#include "content/backend/NotificationData.h"

#include <functional>

namespace heartwick
{
// The rules of the local notifications, on plain values: ids, channels, the stored id lists and which of a server's
// announcements are posted.
namespace NotificationRules
{
inline constexpr const char* IdKeyPrefix = "DO-NOT-BACKUP_MNM_ID_TYPE_";

// The caller's number in the low 24 bits and the kind in the top byte.
int32_t PlatformId(MobileNotificationType type, int32_t id);
std::string_view NameOf(MobileNotificationType type);
std::string_view ChannelOf(MobileNotificationType type);
std::string_view DefaultIconOf(MobileNotificationType type);
// The phone keeps a list of ids, one for each contact; every other kind keeps one.
bool KeepsList(MobileNotificationType type);
std::string IdKey(MobileNotificationType type);

// The ids of a stored list, read from the start until the first piece that is no number.
std::vector<int32_t> ParseIdList(std::string_view stored);
std::string AppendId(std::string_view stored, int32_t id);

struct Circumstances
{
    int ClientVersion = -1;
    std::function<bool(int64_t)> OwnsItem;
    std::function<bool(int)> EventCompleted;
};
bool ShouldPost(const ScheduledNotification& entry, const Circumstances& now);

// The reminder left behind when the game is put away.
NotificationData AwayReminder(DateTime localNow);
} // namespace NotificationRules
} // namespace heartwick
