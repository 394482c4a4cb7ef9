/*
 * Runs the two steps of the permission popup. Accepting asks the manager and ends in OnAnswer,
 * while a refusal there, or a first decline here, swaps the dialog for the explanation.
 */
#include "services/notifications/NotificationPermission.h"

#include "presentation/navigation/BackButtonController.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{

void NotificationPermission::Accept()
{
    if (const Ref<MobileNotificationsManager> manager = MobileNotificationsManager::Current())
        manager->AskForPermission({this, &NotificationPermission::OnAnswer});
}

void NotificationPermission::Decline()
{
    // ShowExplanation switches this background on, so a decline while it shows closes the popup
    // and stores no refusal.
    if (At("Background Transparent 2").ActiveSelf())
    {
        Dismiss();
        return;
    }
    if (const Ref<MobileNotificationsManager> manager = MobileNotificationsManager::Current())
        manager->SaveLocalPermissionState(false);
    ShowExplanation();
}

void NotificationPermission::Dismiss()
{
    GetNode().SetActive(false);
}

void NotificationPermission::OnAnswer(bool granted)
{
    if (granted)
        Dismiss();
    else
        ShowExplanation();
}

void NotificationPermission::ShowExplanation()
{
    At("Background Transparent").SetActive(false);
    // Decline reads this node's state to tell the second step from the first.
    At("Background Transparent 2").SetActive(true);
    At("Parent/Dialog").SetActive(false);
    At("Parent/Info Panel").SetActive(true);
    if (const Ref<BackButtonController> back = Scene::FindFirst<BackButtonController>(true))
        back->UnlockView();
}

} // namespace heartwick
