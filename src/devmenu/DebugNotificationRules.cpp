/*
 * Turns the texts that a tester types into schedule entries, and schedule entries into a readable
 * report. Option, time and id texts are parsed first, MakeScheduled then builds the entry from the
 * parsed values, and NotificationsReport prints a list of such entries. The two ends share the
 * encoding of the fire time: what EncodeLocalTime packs, DecodeLocalTime unpacks. The functions
 * keep no state between calls.
 */
#include "devmenu/DebugNotificationRules.h"

#include "services/notifications/NotificationRules.h"

#include <charconv>

namespace heartwick::DebugNotificationRules
{
namespace
{

// Sets bit 63 and leaves bit 62 clear; these top two bits hold the kind, and the 62 bits below
// hold the ticks.
constexpr std::uint64_t LocalKind = 2ULL << 62;
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr const char* DismissLine = "You can dismiss this popup at any time";

template <class T>
T ParseOr(std::string_view text, T fallback)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits T. "12" gives 12, while "12h", " 12", "+12" and a
    // number too large for T give the fallback.
    return error == std::errc{} && end == text.data() + text.size() ? value : fallback;
}

std::string TimeText(DateTime time)
{
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                       time.Minute());
}

} // namespace

std::optional<MobileNotificationType> TypeFromOption(std::string_view option)
{
    // The match is exact, case and spaces included, so these texts must stay equal to the
    // dropdown's options.
    constexpr std::pair<std::string_view, MobileNotificationType> options[] = {
        {"LTE Girl", MobileNotificationType::LteGirl},
        {"LTE Outfits", MobileNotificationType::LteOutfits},
        {"LTE Pinup", MobileNotificationType::LtePinup},
        {"Sale", MobileNotificationType::Sale},
        {"New Girl", MobileNotificationType::NewGirl},
        {"New Phone Fling", MobileNotificationType::NewPhoneFlingAvailable},
    };
    for (const auto& [text, type] : options)
        if (text == option)
            return type;
    return std::nullopt;
}

DateTime FireTime(DateTime localNow, std::string_view hours, std::string_view minutes)
{
    const int addHours = ParseOr(hours, 0);
    const int addMinutes = ParseOr(minutes, 0);
    DateTime time = localNow;
    // Only amounts above zero are added, each on its own: "2" and "30" give two and a half hours,
    // while "-1" and "30" give 30 minutes.
    if (addHours > 0)
        time = time.AddHours(addHours);
    if (addMinutes > 0)
        time = time.AddMinutes(addMinutes);
    if (addHours <= 0 && addMinutes <= 0)
        time = time.AddMinutes(1);
    return time;
}

std::int64_t ParseId(std::string_view text)
{
    return text.empty() ? -1 : ParseOr<std::int64_t>(text, 0);
}

std::int64_t EncodeLocalTime(DateTime time)
{
    // The mask clears the top two bits before the kind is set. Ticks of 5 become
    // 0x8000000000000005, a negative number once signed, and DecodeLocalTime masks that back to 5.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.Ticks) & TicksMask) | LocalKind);
}

DateTime DecodeLocalTime(std::int64_t encoded)
{
    return DateTime::FromTicks(static_cast<std::int64_t>(static_cast<std::uint64_t>(encoded) & TicksMask));
}

ScheduledNotification MakeScheduled(const Entry& entry, std::string_view applicationVersion)
{
    // An id counts only above zero, so both the -1 of an empty field and the 0 of unreadable text
    // mean that there is none.
    const bool item = entry.ItemId > 0;
    const bool lte = entry.LteId > 0;
    // With ItemId 12 and LteId -1 the title starts with "Item ID Notification", and the name of
    // the type follows.
    std::string title = item && lte ? "Item and LTE IDs Notification"
                        : item      ? "Item ID Notification"
                        : lte       ? "LTE ID Notification"
                                    : "Regular Notification";
    title += " " + std::string(NotificationRules::NameOf(entry.Type));

    std::string message = "Info:";
    if (item)
        message += fmt::format(" Item: {}", entry.ItemId);
    if (lte)
        message += fmt::format(" LTE: {}", entry.LteId);
    if (entry.MinVersion > 0)
        message += fmt::format("Ver: {} Min: {}", applicationVersion, entry.MinVersion);
    if (entry.MaxVersion > 0)
        message += fmt::format("Ver: {} Max: {}", applicationVersion, entry.MaxVersion);
    if (!entry.LargeIcon.empty())
        message += " " + entry.LargeIcon;

    ScheduledNotification scheduled;
    scheduled.NotificationType = entry.Type;
    scheduled.Title = std::move(title);
    scheduled.Message = std::move(message);
    // The time is stored encoded, so whoever reads it back has to go through DecodeLocalTime, as
    // the report does.
    scheduled.TargetDateTime = EncodeLocalTime(entry.FireTime);
    // Ids and version limits are copied as they are, also when they are -1 or 0 and the message
    // leaves them out.
    scheduled.CompletedLteID = entry.LteId;
    scheduled.ItemID = entry.ItemId;
    scheduled.LargeIcon = entry.LargeIcon;
    scheduled.MinVersion = entry.MinVersion;
    scheduled.MaxVersion = entry.MaxVersion;
    return scheduled;
}

std::string NotificationsReport(const std::vector<ScheduledNotification>& notifications,
                                const std::vector<MobileNotificationType>& toCancel,
                                std::string_view applicationVersion)
{
    // An empty schedule gives only this hint: the version and the kinds to cancel are not listed.
    if (notifications.empty())
        return std::string("No notifications will be sent.\nMake sure to set Notification Types and IDs (where "
                           "required).") +
               DismissLine;
    std::string report = fmt::format("Client Version: {}\n\n", applicationVersion);
    if (!toCancel.empty())
    {
        report += "<b>Notifications To Cancel:</b>\n";
        for (const MobileNotificationType type : toCancel)
            report += fmt::format("-{}\n", NotificationRules::NameOf(type));
        report += "\n";
    }
    for (const ScheduledNotification& entry : notifications)
    {
        report += "<b>[" + entry.Title + "]</b> \n";
        report += entry.Message + "\n";
        report += fmt::format("<b>Notification Type:</b> [{}]\n", NotificationRules::NameOf(entry.NotificationType));
        report += "<b>Fire time:</b> " + TimeText(DecodeLocalTime(entry.TargetDateTime));
        // The same test as in MakeScheduled: an id of 0 or below gets no line.
        if (entry.ItemID > 0)
            report += fmt::format("\n<b>Item ID:</b> {}", entry.ItemID);
        if (entry.CompletedLteID > 0)
            report += fmt::format("\n<b>LTE ID:</b> {}", entry.CompletedLteID);
        if (!entry.LargeIcon.empty())
            report += "\n<b>Custom Large Icon:</b> " + entry.LargeIcon;
        if (entry.MinVersion > 0)
            report += fmt::format("\n<b>Min Version:</b> {}", entry.MinVersion);
        if (entry.MaxVersion > 0)
            report += fmt::format("<b>Max Version:</b> {}", entry.MaxVersion);
        report += "\n\n";
    }
    return report + DismissLine;
}

} // namespace heartwick::DebugNotificationRules
