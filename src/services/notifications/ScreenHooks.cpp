/*
 * Subscribes the push client and the notification manager to two screen events. The flag is set
 * before the listeners are added, so a later call returns early and adds neither twice.
 */
#include "services/notifications/ScreenHooks.h"

#include "presentation/screens/SettingsUI.h"
#include "presentation/screens/TitleScreen.h"
#include "services/notifications/FirebaseClient.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{
namespace
{
bool following = false;
} // namespace

void FollowScreens()
{
    if (std::exchange(following, true))
        return;
    TitleScreen::OnSigningIn.AddListener(Static, &FirebaseClient::Init);
    SettingsUI::OnNotificationsSwitchedOff.AddListener(Static, &MobileNotificationsManager::CancelAllNotifications);
}

} // namespace heartwick
