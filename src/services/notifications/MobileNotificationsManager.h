#pragma once

#include "content/backend/NotificationData.h"
#include "core/Prelude.h"

namespace heartwick
{

// Reminders that the device shows while the game is closed: one when the player has been away two days, one for
// each phone contact whose next message is still on its way, and the announcements that the server schedules. It
// keeps what it scheduled, by kind, so that it can withdraw it; it moves fire times out of the night; and it posts
// nothing while the player has switched notifications off. The form for a platform says how a notification is
// posted there.
class MobileNotificationsManager : public Component
{
public:
    static constexpr const char* KeyHasShownPermissionPopupBefore = "DO-NOT-BACKUPMNM_SEEN_PP";
    static constexpr const char* KeyPrefixNotificationID = "MNM_ID_TYPE_";
    static constexpr const char* PermissionStateKey = "SettingsNotifications";
    static constexpr int EarliestNotificationHour = 8;
    static constexpr int LatestNotificationHour = 20;

    // The schedule that an event package brought, or the developer's own in its place, with the kinds that it
    // withdraws and where it came from; for the developer menu to show.
    static inline Event<const std::vector<ScheduledNotification>&, const std::vector<MobileNotificationType>&,
                        std::string_view>
        ScheduleChosen;

    // The one manager of the scene, if there is one.
    static Ref<MobileNotificationsManager> Current();
    // What the hub calls: at start-up, at every pause and resume, and when notifications are switched off.
    static void Init();
    static void DoOnApplicationPause(bool pauseState);
    static void CancelAllNotifications();

    virtual void InitManager();
    virtual bool ShouldShowPopup() const;
    bool HasPermission() const;
    virtual bool HasNativePermission() const { return true; }
    virtual void AskForPermission(Callback<bool> callback);
    void SaveLocalPermissionState(bool newPermissionState);
    void ShowPopup();

    void AddNotification(const NotificationData& data);
    virtual void CancelNotification(MobileNotificationType type);
    void CancelRemoteNotifications();
    void CancelBuiltInNotifications();
    void CancelEverything();
    virtual void CancelAllScheduledNotifications() {}
    void HandleScheduledNotifications(const std::vector<ScheduledNotification>* notifications,
                                      const std::vector<MobileNotificationType>* notificationsToCancel);
    void OnPause(bool pauseState);
    void AddPhoneFlingNotifications();
    static int GetVersion();
    void Test_PrintIDs() const;

    void Start() override;

protected:
    virtual void AddNativeNotification(const NotificationData& data) = 0;
    virtual void CancelNativeNotification(int32_t id) = 0;
    void SaveID(MobileNotificationType type, int32_t id);

private:
    std::vector<int32_t> LoadIDs(MobileNotificationType type) const;
};

} // namespace heartwick
