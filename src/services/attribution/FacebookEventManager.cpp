/*
 * Collects events for the social service and sends them from Update once the service runs. The
 * queue is static, so events may come before the component exists. Awake and each return from a
 * pause lead to StartService, unless analytics is off, and the tracking choice is kept until the
 * service can take it.
 */
#include "services/attribution/FacebookEventManager.h"

#include "platform/MarketingServices.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
namespace Social = platform::Marketing::Social;

Ref<FacebookEventManager> socialInstance;
} // namespace

FacebookEventManager& FacebookEventManager::Instance()
{
    if (!socialInstance)
    {
        Node& host = Scene::CreateRoot("FacebookEventManager");
        Scene::KeepAcrossLoads(host);
        host.Add<FacebookEventManager>();
    }
    return *socialInstance;
}

void FacebookEventManager::QueueEvent(std::string_view eventName, std::optional<float> eventValue,
                                      const EventParams& eventParams)
{
    if (PrivacySettings::AnalyticsDisabled)
        return;
    queuedEvents.Push({std::string(eventName), eventValue, eventParams, std::nullopt});
}

void FacebookEventManager::QueuePurchase(float revenue, std::string_view currency, std::string_view itemId)
{
    if (PrivacySettings::AnalyticsDisabled)
        return;
    queuedEvents.Push(MarketingEvent::Purchase(revenue, currency, itemId));
}

void FacebookEventManager::SetAdvertiserTrackingEnabled(bool allowed)
{
    // Kept even before the start, when the callback in StartService hands it over.
    trackingAllowed = allowed;
    if (Social::IsStarted())
        Social::SetAdvertiserTracking(allowed);
}

void FacebookEventManager::Awake()
{
    socialInstance = this;
    PrivacySettings::LoadState();
    if (!PrivacySettings::AnalyticsDisabled)
        StartService();
}

void FacebookEventManager::StartService()
{
    // A service that already runs is told only of the activation, so each return to the app logs
    // one.
    if (Social::IsStarted())
    {
        Social::LogActivation();
        return;
    }
    Social::Start([this] {
        Social::LogActivation();
        Social::SetAdvertiserTracking(trackingAllowed);
    });
}

void FacebookEventManager::OnApplicationPause(bool paused)
{
    // This is also a second chance to start, if analytics was off in Awake and has been allowed
    // since.
    if (!paused && !PrivacySettings::AnalyticsDisabled)
        StartService();
}

void FacebookEventManager::Update()
{
    if (!Social::IsStarted())
        return;
    for (const FacebookEvent& event : queuedEvents.TakeAll())
    {
        Log::Info("[FacebookEventManager] Sending event {}", event.EventName);
        // Reading the currency relies on IsPurchase being true only when one is set.
        if (event.IsPurchase())
            Social::LogPurchase(event.EventValue.value_or(0), *event.Currency, event.EventParams);
        else
            Social::LogEvent(event.EventName, event.EventValue, event.EventParams);
    }
}

} // namespace heartwick
