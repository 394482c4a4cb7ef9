/*
 * Looks up the fixed facts of each notification kind, builds its platform ids and preference keys,
 * and filters the server's announcements. The name, channel and icon lookups go through Find, and
 * IdKey builds on NameOf. AppendId and ParseIdList share one text format, with ids parted by
 * backticks. Nothing here holds state, so a result depends on the arguments alone.
 */
#include "services/notifications/NotificationRules.h"

namespace heartwick::NotificationRules
{
namespace
{
using enum MobileNotificationType;

struct Kind
{
    MobileNotificationType Type;
    std::string_view Name;
    std::string_view Channel;
    std::string_view Icon;
};

constexpr Kind Kinds[] = {
    {UserAway, "UserAway", "hw_offlineProgress", "icon_offline"},
    {PhoneFlingNewText, "PhoneFlingNewText", "hw_phoneFling", "icon_offline"},
    {Sale, "Sale", "hw_announcements", "icon_sale"},
    {NewGirl, "NewGirl", "hw_announcements", "icon_locked"},
    {NewPhoneFlingAvailable, "NewPhoneFlingAvailable", "hw_announcements", "icon_new_convo"},
    {LteGirl, "LteGirl", "hw_announcements", "icon_locked"},
    {LtePinup, "LtePinup", "hw_announcements", "icon_pinup"},
    {LteOutfits, "LteOutfits", "hw_announcements", "icon_outfits"},
    {Debug, "Debug", "hw_offlineProgress", "icon_offline"},
};
// Answers for numbers outside the table. Its empty name, unlike that of Debug, lets IdKey tell
// such a kind apart.
constexpr Kind Other = {Debug, "", "hw_offlineProgress", "icon_offline"};

const Kind& Find(MobileNotificationType type)
{
    const auto found = std::ranges::find(Kinds, type, &Kind::Type);
    return found == std::end(Kinds) ? Other : *found;
}

constexpr int KindShift = 24;
constexpr int AwayHours = 48;
} // namespace

int32_t PlatformId(MobileNotificationType type, int32_t id)
{
    // The id must lie between 0 and 16777215, or its high bits mix with the kind. Sale (2) with id
    // 5 gives 33554432 + 5 = 33554437.
    return static_cast<int32_t>(static_cast<uint32_t>(id) | (static_cast<uint32_t>(type) << KindShift));
}

std::string_view NameOf(MobileNotificationType type)
{
    return Find(type).Name;
}

std::string_view ChannelOf(MobileNotificationType type)
{
    return Find(type).Channel;
}

std::string_view DefaultIconOf(MobileNotificationType type)
{
    return Find(type).Icon;
}

bool KeepsList(MobileNotificationType type)
{
    return type == PhoneFlingNewText;
}

std::string IdKey(MobileNotificationType type)
{
    const std::string_view name = NameOf(type);
    // A kind without a name uses its number, so two unknown kinds don't share a key: NewGirl ends
    // in "NewGirl", an unknown 9 in "9".
    return std::string(IdKeyPrefix) + (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
}

std::vector<int32_t> ParseIdList(std::string_view stored)
{
    std::vector<int32_t> ids;
    if (stored.empty())
        return ids;
    for (const std::string& piece : Split(stored, '`'))
    {
        const std::optional<int32_t> id = ParseNumber<int32_t>(piece);
        // "12`7`x`9" gives 12 and 7, since what follows the bad piece is dropped.
        if (!id)
            break;
        ids.push_back(*id);
    }
    return ids;
}

std::string AppendId(std::string_view stored, int32_t id)
{
    return stored.empty() ? std::to_string(id) : fmt::format("{}`{}", stored, id);
}

bool ShouldPost(const ScheduledNotification& entry, const Circumstances& now)
{
    const int version = now.ClientVersion;
    // A version limit below 1 is no limit. With a real limit an unknown client version (-1) fails,
    // even against a maximum. The two callbacks are called just for ids of 0 or more, so they may
    // stay unset when an entry names neither item nor event.
    return (entry.MinVersion < 1 || (version >= 0 && version >= entry.MinVersion)) &&
           (entry.MaxVersion < 1 || (version >= 0 && version <= entry.MaxVersion)) &&
           (entry.ItemID < 0 || !now.OwnsItem(entry.ItemID)) &&
           (entry.CompletedLteID < 0 || !now.EventCompleted(entry.CompletedLteID));
}

NotificationData AwayReminder(DateTime localNow)
{
    return {UserAway,
            "Heartwick misses you ♥",
            "Check out all the progress you've made!",
            localNow.AddHours(AwayHours),
            "",
            "icon_small_default",
            "icon_offline",
            0};
}
} // namespace heartwick::NotificationRules
