/*
 * Subscribes the marketing, ad and analytics services to the events VantrelIntegration raises
 * around a sign-in. FollowSignIns only adds the listeners; each handler above it then does its
 * work when its event arrives. Analytics has two more triggers, a new auth token and the privacy
 * switch, which StartTelemetry attaches the first time it runs.
 */
#include "services/SignInAnswers.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "services/ads/AdManager.h"
#include "services/attribution/EventForwarders.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{

bool following = false;

void Announce(std::string_view eventName)
{
    FacebookEventManager::QueueEvent(eventName);
    AdjustEventManager::QueueEvent(eventName);
}

void StartAds()
{
    Log::Info("Ads are {}.", AdManager::Init() ? "on" : "off");
}

void TakeAdsConfig(const AdsConfig& config)
{
    // `true` keeps the configuration on disk, where AdManager::LoadSavedAdConfig reads it back.
    AdManager::SetAdsConfig(config, true);
}

void FetchAdsConfig(const std::string& url)
{
    VantrelClient::Instance().StartTask(AdManager::UpdateCachedAdConfig(url));
}

void OnAnalyticsDisabledChanged(bool disabled)
{
    // Both directions check IsInitialized, so a repeated report of the same state neither destroys
    // nor creates the manager twice.
    if (disabled && AnalyticsManager::IsInitialized())
        AnalyticsManager::DestroyInstance();
    else if (!disabled && !AnalyticsManager::IsInitialized())
        VantrelIntegration::InitializeAnalyticsManager(VantrelClient::AuthToken());
}

// The telemetry follows the token and the analytics switch from the first sign-in on.
void StartTelemetry(const std::string& authToken)
{
    static bool subscribed = false;
    // The exchange returns the old value, so a second OnTelemetryDue skips the subscriptions,
    // which would otherwise double the handlers.
    if (!std::exchange(subscribed, true))
    {
        VantrelClient::OnAuthTokenChanged.AddListener(Static, &AnalyticsManager::SetAuthToken);
        PrivacySettings::OnAnalyticsDisabledChanged.AddListener(Static, &OnAnalyticsDisabledChanged);
    }
    if (!PrivacySettings::AnalyticsDisabled && !AnalyticsManager::IsInitialized())
        VantrelIntegration::InitializeAnalyticsManager(authToken);
}

} // namespace

void FollowSignIns()
{
    if (std::exchange(following, true))
        return;
    VantrelIntegration::OnAnnounced.AddListener(Static, &Announce);
    VantrelIntegration::OnSignedIn.AddListener(Static, &StartAds);
    VantrelIntegration::OnTelemetryDue.AddListener(Static, &StartTelemetry);
    VantrelIntegration::OnAdsConfigRead.AddListener(Static, &TakeAdsConfig);
    VantrelIntegration::OnAdsConfigLink.AddListener(Static, &FetchAdsConfig);
}

} // namespace heartwick
