/*
 * Decides which reminders and announcements are posted, and keeps their ids in PlayerPrefs so that
 * they can be withdrawn in a later session. The static calls find the scene's manager and do
 * nothing without one. Built-in reminders are posted when the game is paused and withdrawn when it
 * starts or resumes; announcements come in through HandleScheduledNotifications. Both go through
 * AddNotification, which checks permission and time and then calls the platform's
 * AddNativeNotification. That form has to call SaveID, or CancelNotification can't find what was
 * posted.
 */
#include "services/notifications/MobileNotificationsManager.h"

#include "content/backend/RecordJson.h"
#include "content/integration/VantrelIntegration.h"
#include "conversations/phone/Cellphone.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/time/SavedDate.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "progression/events/TaskManager.h"
#include "services/notifications/NotificationRules.h"

namespace heartwick
{
namespace
{
using enum MobileNotificationType;

constexpr bool IgnorePes = true;
constexpr const char* DeveloperScheduleKey = "DO-NOT-BACKUPscheduledNotificationsJson";
// Stands in for a missing list, because the event takes a reference and not a pointer.
const std::vector<MobileNotificationType> NoKinds;
// The kinds that CancelRemoteNotifications withdraws. A kind left out here stays posted when that
// method runs.
constexpr MobileNotificationType RemoteKinds[] = {LteGirl, LteOutfits, LtePinup, NewGirl, NewPhoneFlingAvailable, Sale};
// The two lists of an event package, as the developer menu stores them.
struct DeveloperSchedule
{
    std::vector<ScheduledNotification> Notifications;
    std::vector<MobileNotificationType> NotificationsToCancel;
    WIRE_FIELDS(WireRecord, Notifications, NotificationsToCancel)
};

// A damaged schedule is set aside for the server's, with a line in the log.
std::optional<DeveloperSchedule> ReadDeveloperSchedule()
{
    if (!PlayerPrefs::HasKey(DeveloperScheduleKey))
        return std::nullopt;
    std::optional<DeveloperSchedule> schedule =
        Wire::FromJson<DeveloperSchedule>(PlayerPrefs::GetString(DeveloperScheduleKey));
    if (!schedule)
        Log::Warning("The developer's schedule of notifications is damaged; the server's applies.");
    return schedule;
}
} // namespace

Ref<MobileNotificationsManager> MobileNotificationsManager::Current()
{
    return Scene::FindFirst<MobileNotificationsManager>(true);
}

void MobileNotificationsManager::Init()
{
    if (const Ref<MobileNotificationsManager> manager = Current())
        manager->InitManager();
}

void MobileNotificationsManager::DoOnApplicationPause(bool pauseState)
{
    if (const Ref<MobileNotificationsManager> manager = Current())
        manager->OnPause(pauseState);
}

void MobileNotificationsManager::CancelAllNotifications()
{
    if (const Ref<MobileNotificationsManager> manager = Current())
        manager->CancelEverything();
}

void MobileNotificationsManager::Start()
{
    // The player is back, so reminders left from the last session no longer apply.
    CancelBuiltInNotifications();
}

void MobileNotificationsManager::InitManager()
{
    ShowPopup();
}

// Read without an event's prefix but written with it, the mark would let the popup come again in the main game; so
// it is written as it is read.
bool MobileNotificationsManager::ShouldShowPopup() const
{
    return PlayerPrefs::GetInt(KeyHasShownPermissionPopupBefore, 0, IgnorePes) == 0;
}

void MobileNotificationsManager::ShowPopup()
{
    // Without a game state the mark isn't set either, so the popup can still come at a later call.
    if (!ShouldShowPopup() || !GameState::currentState)
        return;
    if (const Ref<Node> popup = GameState::currentState->Find("Popups/Notifications Popup"))
        popup->SetActive(true);
    // The mark is set even when the popup's node isn't found.
    PlayerPrefs::SetInt(KeyHasShownPermissionPopupBefore, 1, IgnorePes);
    GameState::QueueSave();
}

bool MobileNotificationsManager::HasPermission() const
{
    return !Settings::NotificationsDisabled() && HasNativePermission();
}

// This form asks nobody: it answers yes at once and then stores that answer. A platform with a
// real permission dialog has to override it.
void MobileNotificationsManager::AskForPermission(Callback<bool> callback)
{
    callback(true);
    SaveLocalPermissionState(true);
}

void MobileNotificationsManager::SaveLocalPermissionState(bool newPermissionState)
{
    PlayerPrefs::SetInt(PermissionStateKey, newPermissionState ? 1 : 0);
    GameState::QueueSave();
}

void MobileNotificationsManager::AddNotification(const NotificationData& data)
{
    if (!HasPermission())
        return;
    NotificationData adjusted = data;
    // The time is tested after the adjustment, since the adjusted time is the one that gets
    // posted. A time that is past or exactly now is dropped without a message.
    adjusted.FireTime = MobileFeaturesUtil::AdjustDateTime(data.FireTime);
    if (adjusted.FireTime <= Clock::LocalNow())
        return;
    // A failure is logged and goes no further, so a caller that posts several in a loop carries on
    // with the next.
    try
    {
        AddNativeNotification(adjusted);
    }
    catch (const std::exception& error)
    {
        Log::Error("Exception when posting notifications: {}", error.what());
    }
}

void MobileNotificationsManager::CancelNotification(MobileNotificationType type)
{
    const std::string key = NotificationRules::IdKey(type);
    // A kind that keeps a list has its ids stored as text under its key, and the others have a
    // single number there. Reading and deleting must follow the same split as SaveID.
    if (NotificationRules::KeepsList(type))
    {
        const std::vector<int32_t> ids = LoadIDs(type);
        if (ids.empty())
            return;
        for (const int32_t id : ids)
            CancelNativeNotification(id);
    }
    else
    {
        // With nothing saved this passes -1, which can't be a saved id, since SaveID turns
        // negative ones away.
        CancelNativeNotification(PlayerPrefs::GetInt(key, -1));
    }
    PlayerPrefs::DeleteKey(key);
}

std::vector<int32_t> MobileNotificationsManager::LoadIDs(MobileNotificationType type) const
{
    if (!NotificationRules::KeepsList(type))
    {
        Log::Warning("Trying to load a non list type as list is allowed.");
        return {};
    }
    const std::string key = NotificationRules::IdKey(type);
    if (!PlayerPrefs::HasKey(key))
        return {};
    return NotificationRules::ParseIdList(PlayerPrefs::GetString(key));
}

void MobileNotificationsManager::SaveID(MobileNotificationType type, int32_t id)
{
    if (id < 0)
        return;
    const std::string key = NotificationRules::IdKey(type);
    // A list grows by one id at each call. For the other kinds the new id replaces the old one,
    // which could then no longer be withdrawn, so the old notification has to be cancelled first.
    if (NotificationRules::KeepsList(type))
        PlayerPrefs::SetString(key, NotificationRules::AppendId(
                                        PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : std::string(), id));
    else
        PlayerPrefs::SetInt(key, id);
    GameState::QueueSave();
}

void MobileNotificationsManager::CancelRemoteNotifications()
{
    for (const MobileNotificationType type : RemoteKinds)
        CancelNotification(type);
}

void MobileNotificationsManager::CancelBuiltInNotifications()
{
    CancelNotification(UserAway);
    CancelNotification(PhoneFlingNewText);
}

void MobileNotificationsManager::CancelEverything()
{
    // The withdrawals by kind also delete the saved ids. The platform's call comes last and clears
    // what it still holds; in this base class it does nothing.
    CancelNotification(Debug);
    CancelBuiltInNotifications();
    CancelRemoteNotifications();
    CancelAllScheduledNotifications();
}

// Either pointer may be null. Without notifications the withdrawals still take place; without a
// list of kinds to cancel, an entry still replaces earlier ones of its own kind.
void MobileNotificationsManager::HandleScheduledNotifications(
    const std::vector<ScheduledNotification>* notifications,
    const std::vector<MobileNotificationType>* notificationsToCancel)
{
    // On a test device the developer's own schedule, when the menu keeps one, takes the place of the server's.
    std::optional<DeveloperSchedule> developer;
    if (VantrelIntegration::IsTestDevice())
        developer = ReadDeveloperSchedule();
    // The pointers now lead into the local schedule, which lives until the end of this method.
    // Both lists are replaced together, so the server's withdrawals don't apply either.
    if (developer)
    {
        notifications = &developer->Notifications;
        notificationsToCancel = &developer->NotificationsToCancel;
    }
    if (notifications)
        ScheduleChosen.Invoke(*notifications, notificationsToCancel ? *notificationsToCancel : NoKinds,
                              developer ? "- Debug" : "- Remote");
    // Withdrawing comes before posting. In the other order, a kind named in both lists would lose
    // the notification just posted.
    if (notificationsToCancel)
        for (const MobileNotificationType type : *notificationsToCancel)
            CancelNotification(type);
    if (!notifications)
        return;
    const NotificationRules::Circumstances now{
        GetVersion(),
        [](int64_t item) { return VantrelIntegration::HasItem(static_cast<ServerItem>(item)); },
        [](int lte) { return TaskManager::IsCompletedEventSet(lte); },
    };
    for (const ScheduledNotification& entry : *notifications)
    {
        // The old notification goes before the conditions are tested, so one that no longer
        // applies is withdrawn and not left standing. It also means that of two entries of the
        // same kind the later one withdraws the earlier, even if it isn't posted itself.
        CancelNotification(entry.NotificationType);
        if (!NotificationRules::ShouldPost(entry, now))
            continue;
        // The encoded time is read back as local time, whatever kind it was stored with.
        const DateTime fireTime = DateTime::FromTicks(entry.TargetDateTime & 0x3FFF'FFFF'FFFF'FFFF);
        AddNotification({entry.NotificationType, entry.Title, entry.Message, fireTime, "", "icon_small_default",
                         entry.LargeIcon, 0});
    }
}

void MobileNotificationsManager::OnPause(bool pauseState)
{
    // This runs on pausing as well as on resuming. Without it, a second pause would post the
    // phone's reminders again beside those of the first.
    CancelBuiltInNotifications();
    if (!pauseState)
        return;
    AddPhoneFlingNotifications();
    NotificationData away = NotificationRules::AwayReminder(Clock::LocalNow());
    away.Title = Translations::GetTranslation("notifications_away_title", away.Title);
    away.Text = Translations::GetTranslation("notifications_away_text", away.Text);
    AddNotification(away);
}

void MobileNotificationsManager::AddPhoneFlingNotifications()
{
    for (const NotificationData& data : Cellphone::GetPhoneFlingNotifications())
        AddNotification(data);
}

int MobileNotificationsManager::GetVersion()
{
    return MobileFeaturesUtil::GetClientVersion();
}

void MobileNotificationsManager::Test_PrintIDs() const
{
    const std::vector<int32_t> phone = LoadIDs(PhoneFlingNewText);
    std::string text = fmt::format("[UserAway: {}] ", PlayerPrefs::GetInt(NotificationRules::IdKey(UserAway), -1));
    // A saved phone id holds its kind above the lowest 24 bits and its own number within them:
    // 83886083 is 5 * 16777216 + 3, so kind 5 and number 3.
    for (const int32_t id : phone)
        text +=
            fmt::format(" [{} ID: {} Raw: {}] ",
                        NotificationRules::NameOf(static_cast<MobileNotificationType>(id >> 24)), id & 0xFFFFFF, id);
    Log::Error("MNM Count: {} ", phone.size());
    Log::Error("MNM IDs : {}", text);
}

} // namespace heartwick
