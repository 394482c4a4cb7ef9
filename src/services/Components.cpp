/*
 * Connects the service layer to the rest of the program in one call. It first runs the setup
 * functions of single services, FollowSignIns among them, then gives the registry a text name for
 * each component type listed and for the methods tied to it as actions. AdManager has no entry,
 * since its Instance() builds the node and component in code; Adwatch and
 * AdWatchNotificationController, which it looks up to show results, are registered here.
 */
#include "engine/scene/Registry.h"
#include "platform/AdSpot.h"
#include "platform/Offerwall.h"
#include "presentation/toasts/Notifications.h"
#include "services/SignInAnswers.h"
#include "services/ads/AdOfferAnswers.h"
#include "services/ads/AdWatchNotificationController.h"
#include "services/ads/Adwatch.h"
#include "services/attribution/FirstUnlocks.h"
#include "services/mobile/DeeplinkManager.h"
#include "services/mobile/PlatformSpecificActive.h"
#include "services/notifications/DesktopNotificationsManager.h"
#include "services/notifications/MobileNotificationProxy.h"
#include "services/notifications/NotificationPermission.h"
#include "services/notifications/ScreenHooks.h"
#include "services/privacy/GDPR.h"
#include "services/privacy/PrivacySettings.h"
#include "services/telemetry/PlayerStateReports.h"

namespace heartwick
{

void RegisterServices(Registry& registry)
{
    HandPlayerStateToTelemetry();
    AnswerAdOffers();
    // This only subscribes: ads and telemetry start later, when VantrelIntegration raises its
    // events. A second call returns without adding listeners.
    FollowSignIns();
    FollowScreens();
    PrivacySettings::FollowSettings();
    FollowFirstUnlocks();
    // The action text is separate from the method's name, so renaming the method in C++ leaves the
    // registered text as it was.
    registry.Add<Notifications>("Notifications").Action("DoAchievement", &Notifications::DoAchievement);
    registry.Add<DeeplinkManager>("DeeplinkManager");
    registry.Add<PlatformSpecificActive>("PlatformSpecificActive");
    registry.Add<Adwatch>("Adwatch")
        .Action("InitSkip", &Adwatch::InitSkip)
        .Action("InitBoost", &Adwatch::InitBoost)
        .Action("InitTotalMoneyIncrease", &Adwatch::InitTotalMoneyIncrease)
        .Action("InitPhoneSkip", &Adwatch::InitPhoneSkip)
        .Action("InitLTESkip1", &Adwatch::InitLTESkip1)
        .Action("InitLTESkip2", &Adwatch::InitLTESkip2);
    // AdManager finds this component by node path to refresh the HUD's ad badges.
    registry.Add<AdWatchNotificationController>("AdWatchNotificationController");
    registry.Add<DesktopNotificationsManager>("DesktopNotificationsManager");
    registry.Add<MobileNotificationProxy>("MobileNotificationProxy");
    registry.Add<NotificationPermission>("NotificationPermission")
        .Action("Accept", &NotificationPermission::Accept)
        .Action("Decline", &NotificationPermission::Decline)
        .Action("Dismiss", &NotificationPermission::Dismiss);
    // This is the component side of the class; FollowSettings above is called on the class itself,
    // with no instance.
    registry.Add<PrivacySettings>("PrivacySettings")
        .Action("OpenPrivacyMenu", &PrivacySettings::OpenPrivacyMenu)
        .Action("OnOk", &PrivacySettings::OnOk)
        .Action("OnCancel", &PrivacySettings::OnCancel);
    registry.Add<GDPR>("GDPR")
        .Action("OpenRequestDataPopup", &GDPR::OpenRequestDataPopup)
        .Action("OpenDeleteDataPopup", &GDPR::OpenDeleteDataPopup)
        .Action("RequestData", &GDPR::RequestData)
        .Action("DeleteData", &GDPR::DeleteData)
        .Action("CancelDeletionRequest", &GDPR::CancelDeletionRequest)
        .Action("OpenPrivacyPage", &GDPR::OpenPrivacyPage)
        .Action("ShowCrashInfo", &GDPR::ShowCrashInfo)
        .Action("ShowPrivacyAdsInfo", &GDPR::ShowPrivacyAdsInfo)
        .Action("ShowPrivacyAnalyticsInfo", &GDPR::ShowPrivacyAnalyticsInfo)
        .Action("ShowAnalyticsInfo", &GDPR::ShowAnalyticsInfo)
        .Action("ShowPrivacyQuillmereAnalyticsInfo", &GDPR::ShowPrivacyQuillmereAnalyticsInfo);
    registry.Add<platform::AdSpot>("AdSpot").Action("Close", &platform::AdSpot::Close);
    registry.Add<platform::OfferwallPanel>("OfferwallPanel")
        .Action("Watch", &platform::OfferwallPanel::Watch)
        .Action("Close", &platform::OfferwallPanel::Close);
}

} // namespace heartwick
