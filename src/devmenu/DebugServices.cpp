/*
 * Builds the menu's ad and notification panels and runs the tester's own notification schedule.
 * Each entry of the schedule popup is read into a record by GetScheduledNotification.
 * ScheduleDebugNotifications stores the records as JSON in the preferences, reports them and
 * reloads the game on a click. GetScheduledNotificationsBundleData reads the same JSON back, so
 * both must agree on the key and on DebugSchedule. A schedule chosen by the game is announced
 * through ShowScheduledNotifications.
 */
#include "content/backend/NotificationData.h"
#include "content/backend/RecordJson.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "devmenu/DebugCanvasController.h"
#include "devmenu/DebugNotificationRules.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "platform/BuildInfo.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdWatchNotificationController.h"
#include "services/notifications/MobileNotificationProxy.h"

namespace heartwick
{
namespace
{

constexpr float NotificationsSpacing = 50;
constexpr float AdSkipsSeconds = 30;
constexpr float ErasedSeconds = 4;
constexpr float MissingMessageSeconds = 2;
constexpr float ReportSeconds = 15;
constexpr float ReportDelay = 0.3f;
constexpr float AnnouncementSeconds = 4;
// More than 80 minutes, so in practice the report stays until the tester clicks it away.
constexpr float LongReportSeconds = 5000;
// Paths looked up under the game state's node; ResetAllAds passes over one that is not found.
constexpr const char* AdButtons[] = {
    "Girls/HUD Container/Speed Boost Ad Button",
    "Girls/HUD Container/Skip Time Ad Button",
    "Top UI/Total Income Increase Ad/Total Income Increase Ad Button",
};

// The two lists of an event package, in the form in which the notifications manager reads the developer's schedule.
struct DebugSchedule
{
    std::vector<ScheduledNotification> Notifications;
    std::vector<MobileNotificationType> NotificationsToCancel;
    // Names the fields that go through Wire::ToJson and Wire::FromJson, so a list added to the
    // struct belongs here too.
    WIRE_FIELDS(WireRecord, Notifications, NotificationsToCancel)
};

std::string ApplicationVersion()
{
    return std::string(platform::ApplicationVersion());
}

std::string FieldText(Node& group, std::string_view name)
{
    const Ref<TextField> field = group.Find<TextField>(name);
    // A missing field reads like an empty one, which counts as 0 in hours or minutes and as no
    // large icon.
    return field ? field->Text() : std::string();
}

// An empty id field is turned into "-1" before it is read.
std::int64_t IdField(Node& group, std::string_view name)
{
    const Ref<TextField> field = group.Find<TextField>(name);
    if (!field)
        return -1;
    // The "-1" is written into the field itself, so the tester sees the value that is used.
    if (field->Text().empty())
        field->SetText("-1");
    return DebugNotificationRules::ParseId(field->Text());
}

} // namespace

void DebugCanvasController::CreateAdWatchPanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "Ad Watch");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    Node& content = Content(panel);
    MakeDebugButton(content, "Reset All Ads", [this] { ResetAllAds(); });
    MakeDebugButton(content, "Show Ad Skips", [] {
        const std::string skips = PlayerPrefs::GetString("PhoneAdSkips");
        // The marks around the text show where it starts and ends, even when it is empty.
        Log::Error("Ad Skips: >" + skips + "<");
        ShowTemporaryPopup("Ad Skips", skips.empty() ? "No Ad Skips Saved." : skips, AdSkipsSeconds);
    });
    MakeDebugButton(content, "Toggle IronSource Offerwall", &AdManager::ToggleIronSourceOfferAvailable);
    MakeDebugButton(content, "Toggle Tapjoy Offerwall", &AdManager::ToggleTapjoyOfferAvailable);
    MakeDebugButton(content, "Toggle AdAvailable", [] { AdManager::AdAvailable.Set(!AdManager::AdAvailable.Value()); });
    MakeDebugButton(
        grid, "Ad Watch", [panel = Ref<Node>(panel)] { panel->SetActive(true); }, true);
}

// The cooldowns are read against the server's time, which a test day moves by whole days, so they end at its "now".
// The ad's boost runs on the device's clock as well, so it ends at the earlier of the two.
void DebugCanvasController::ResetAllAds()
{
    const Ref<GameState> state = GameState::currentState;
    if (!state)
        return;
    // Read once, so that the three cooldowns end at exactly the same moment.
    const DateTime serverNow = Utilities::ServerNow();
    state->TimeSkip2EndTime = state->IncreaseIncome2EndTime = state->PhoneFlingAdCooldownTime = serverNow;
    // With a test day two days ahead, the device's clock is the earlier one and sets the end; with
    // a test day in the past, the server's time does.
    state->AdBoost2EndTime = std::min(serverNow, Clock::UtcNow());
    // The badges are updated after the end times have been set, so that they can reflect them.
    for (const char* path : AdButtons)
        if (const Ref<AdWatchNotificationController> badge = state->Find<AdWatchNotificationController>(path))
            badge->UpdateNotifications();
    PlayerPrefs::SetString("PhoneAdSkips", "");
}

void DebugCanvasController::CreateNotificationsPanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "Notifications");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    Node& content = Content(panel);
    const Ref<MobileNotificationProxy> proxy = GetNode().Get<MobileNotificationProxy>();
    // Wraps an action so that the proxy is checked at each press and not only when the panel is
    // built. If the menu's node has no proxy, the buttons do nothing.
    const auto withProxy = [proxy](auto action) {
        return [proxy, action] {
            if (proxy)
                action(*proxy);
        };
    };
    Node& soon =
        MakeDebugButton(content, "5''", withProxy([](MobileNotificationProxy& p) { p.SendTestNotification(5); }));
    Node& later =
        MakeDebugButton(content, "30''", withProxy([](MobileNotificationProxy& p) { p.SendTestNotification(30); }));
    Node& cancel =
        MakeDebugButton(content, "Cancel", withProxy([](MobileNotificationProxy& p) { p.CancelTestNotification(); }));
    MakeHorizontalLayout(content, "Notifications", soon.SizeDelta().y, {soon, later, cancel});
    CreateSpacing(content, NotificationsSpacing);
    // The list starts with the entry that the popup already contains. Further entries are cloned
    // from it, so it has to stay at the front.
    NotificationsList = {At("Scheduled Notifications Popup/Dialog/Notification")};
    MakeDebugButton(content, "Schedule Notifications", [this] { At("Scheduled Notifications Popup").SetActive(true); });
    MakeDebugButton(content, "Erase Sched. Notif.", [this] {
        ShowTemporaryFeedbackPopup("Scheduled Notifications Erased", "You may dismiss this dialog.", ErasedSeconds);
        PlayerPrefs::DeleteKey(ScheduledNotificationsKey);
    });
    MakeInputField(content, "Test Message", "Send 5''", [proxy](const std::string& text) {
        // An empty message is refused before the proxy is looked at, so the tester gets the error
        // even without a proxy.
        if (text.empty())
            return ShowTemporaryPopup("Error", "No message provided!", MissingMessageSeconds);
        if (proxy)
            proxy->SendTestNotification(5, "Title: " + text, text);
    });
    MakeDebugButton(
        grid, "Notifications", [panel = Ref<Node>(panel)] { panel->SetActive(true); }, true);
}

void DebugCanvasController::AddScheduledNotification()
{
    Node& first = *NotificationsList.front();
    const Ref<Node> parent = first.Parent();
    Node& copy = first.Clone(*parent);
    // New entries go to the back, the end from which RemoveScheduledNotification takes them.
    NotificationsList.emplace_back(copy);
    // Moves the clone one place up, so the sibling just before it ends up below: a clone at index
    // 4 goes to 3, and the node from 3 to 4.
    copy.SetSiblingIndex(copy.SiblingIndex() - 1);
    copy.InvalidateLayout();
}

void DebugCanvasController::RemoveScheduledNotification()
{
    // The last entry left is the one that AddScheduledNotification clones, so it is never removed.
    if (NotificationsList.size() <= 1)
        return;
    if (const Ref<Node> last = NotificationsList.back())
        last->DestroyNow();
    // The reference is dropped even if its node was already gone, so the list still shrinks by
    // one.
    NotificationsList.pop_back();
}

std::optional<ScheduledNotification> DebugCanvasController::GetScheduledNotification(Node& entry) const
{
    Node& regular = entry.At("Regular Group");
    const std::optional<MobileNotificationType> type =
        DebugNotificationRules::TypeFromOption(regular.At<Dropdown>("Notification Type Dropdown").SelectedText());
    // Without a known type the entry is skipped before its id fields are read, so they are not
    // filled with "-1" either.
    if (!type)
        return std::nullopt;
    DebugNotificationRules::Entry fields;
    fields.Type = *type;
    // The adjustment comes after the tester's hours and minutes have been added, so it works on
    // the moment at which the notification would fire.
    fields.FireTime = MobileFeaturesUtil::AdjustDateTime(DebugNotificationRules::FireTime(
        Clock::LocalNow(), FieldText(regular, "Hours"), FieldText(regular, "Minutes")));
    Node& ids = entry.At("ID Items");
    fields.ItemId = IdField(ids, "Item ID");
    fields.LteId = static_cast<std::int32_t>(IdField(ids, "LTE ID"));
    fields.LargeIcon = FieldText(ids, "Large Icon");
    // An entry without this group keeps both limits at -1, which the report treats as no limit.
    if (const Ref<Node> versions = entry.Find("App Version Items"))
    {
        fields.MinVersion = static_cast<std::int32_t>(IdField(*versions, "Min Version"));
        fields.MaxVersion = static_cast<std::int32_t>(IdField(*versions, "Max Version"));
    }
    return DebugNotificationRules::MakeScheduled(fields, ApplicationVersion());
}

void DebugCanvasController::ScheduleDebugNotifications()
{
    At("Scheduled Notifications Popup").SetActive(true);
    std::vector<ScheduledNotification> notifications;
    for (const Ref<Node>& entry : NotificationsList)
        if (entry)
            if (std::optional<ScheduledNotification> notification = GetScheduledNotification(*entry))
                notifications.push_back(std::move(*notification));
    // One flag decides on storing, on the extra line in the report and on the reload. When no
    // entry is usable, the schedule stored before is left as it is.
    const bool restart = !notifications.empty();
    if (restart)
    {
        DebugSchedule data;
        data.Notifications = notifications;
        PlayerPrefs::SetString(ScheduledNotificationsKey, Wire::ToJson(data));
        // Stored before the report appears, so the schedule is kept whatever the tester does with
        // the popup.
        PlayerPrefs::Save();
    }
    std::string report = DebugNotificationRules::NotificationsReport(notifications, {}, ApplicationVersion());
    if (restart)
        report += "\n\n Game will be restarted";
    // The callback is called by a click on the popup.
    ShowTemporaryFeedbackPopup("Notifications Report", report, ReportSeconds, ReportDelay,
                               {this, [restart] {
                                    if (restart)
                                        LoadDebugSave(PlayerPrefs::Export());
                                }});
}

void DebugCanvasController::ShowNotificationsHelp()
{
    // The 1 minute promised in this text is the default in DebugNotificationRules::FireTime, so
    // the two must change together.
    ShowFeedbackPopup(
        "Notifications Schedule Help",
        "<b>How to use this popup</b>:\n\nJust set the <b>notification types</b> and required <b>IDs</b> (where "
        "applicable).\n\n<b>Adjust hours and/or minutes</b>. If no adjustment is made, the system will trigger the "
        "notification in 1 minute (local time)\n\n<b>Item ID</b> and <b>LTE ID</b> fields will only take "
        "numbers.\nThese "
        "IDs are used to prevent showing notifications when the user already has those items/LTEs on inventory.\n\n"
        "<b>Min</b> and <b>Max Version</b> will filter to which clients these notifications will be sent. [Version >= "
        "Min] and/or [Version <= Max].\n\nIf any required ID is missing or no <b>Notification Type</b> is provided, "
        "notification(s) won't be scheduled.");
}

std::optional<std::vector<ScheduledNotification>> DebugCanvasController::GetScheduledNotificationsBundleData()
{
    const std::string text = PlayerPrefs::GetString(ScheduledNotificationsKey);
    // No stored text is the normal case and returns none quietly; only a text that cannot be read
    // shows an error.
    if (text.empty())
        return std::nullopt;
    const std::optional<DebugSchedule> data = Wire::FromJson<DebugSchedule>(text);
    if (!data)
    {
        ShowTemporaryPopup("Error", "Could not load Scheduled notifications from Json: " + text, 5);
        // The unreadable text stays in the preferences, so the error comes back at each call until
        // it is erased or replaced.
        return std::nullopt;
    }
    // Only the notifications are handed on, and the schedule that this menu stores leaves the list
    // to cancel empty.
    return data->Notifications;
}

void DebugCanvasController::ShowScheduledNotifications(const std::vector<ScheduledNotification>& notifications,
                                                       const std::vector<MobileNotificationType>& toCancel,
                                                       std::string_view suffix)
{
    // A schedule that only cancels is not announced.
    if (notifications.empty())
        return;
    const std::string title = "Scheduled Notifications " + std::string(suffix);
    // Title and report are built now and captured by value, because the click comes later, when
    // the caller's lists and the suffix may be gone.
    const std::string report =
        DebugNotificationRules::NotificationsReport(notifications, toCancel, ApplicationVersion());
    // Works in two steps: a short announcement, and the full report only for a tester who clicks
    // it within its four seconds.
    ShowTemporaryPopup("Notifications Scheduled!", "Click this message to see the report.", AnnouncementSeconds, 0,
                       {this, [this, title, report] { ShowTemporaryFeedbackPopup(title, report, LongReportSeconds); }});
}

} // namespace heartwick
