/*
 * Holds marketing events until the attribution service can take them, then sends each in the form
 * it needs. Instance makes a lasting node whose Awake listens for a login; OnLogin leads to
 * InitAdjust, and the service's answer opens the gate that Update checks. The queue is static, so
 * events may be added before the component exists. Send splits them into purchases, plain events
 * and ad revenue.
 */
#include "services/attribution/AdjustEventManager.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "platform/Config.h"
#include "platform/MarketingServices.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
namespace Attribution = platform::Marketing::Attribution;

constexpr std::string_view TokenPrefix = "adjust.";

// The service's tokens of the events it knows by name.
constexpr std::pair<std::string_view, std::string_view> Tokens[] = {
    {"fb_mobile_complete_registration", "r3g1st"},
    {"login", "l0g1n5"},
    {"fb_mobile_tutorial_completion", "tut0r1"},
    {"ad_start", "ad5t4r"},
    {"ad_end", "ad3nd5"},
    {"purchase", "pur4ch"},
    {"ad_revenue", "adr3vn"},
};

Ref<AdjustEventManager> adjustInstance;
bool toldOfMissingToken = false;

std::optional<double> ParseRevenue(const EventParams& parameters)
{
    const auto revenue = parameters.find("revenue");
    // A missing entry gives nullopt rather than 0, so that Send can refuse it and still accept a
    // true revenue of zero.
    return revenue == parameters.end() ? std::nullopt : ParseNumber<double>(revenue->second);
}
} // namespace

AdjustEventManager& AdjustEventManager::Instance()
{
    if (!adjustInstance)
    {
        Node& host = Scene::CreateRoot("AdjustEventManager");
        Scene::KeepAcrossLoads(host);
        // Awake sets adjustInstance, so the return below relies on Add having run it.
        host.Add<AdjustEventManager>();
    }
    return *adjustInstance;
}

void AdjustEventManager::QueueEvent(std::string_view eventName, std::optional<float> eventValue,
                                    const EventParams& eventParams)
{
    if (PrivacySettings::AnalyticsDisabled)
        return;
    queuedEvents.Push({std::string(eventName), eventValue, eventParams, std::nullopt});
}

void AdjustEventManager::QueuePurchase(float revenue, std::string_view currency, std::string_view itemId)
{
    if (PrivacySettings::AnalyticsDisabled)
        return;
    queuedEvents.Push(MarketingEvent::Purchase(revenue, currency, itemId));
}

std::string AdjustEventManager::EventNameToToken(std::string_view eventName)
{
    // The table's names are in lower case, and a new one must be too. "Login" finds its token,
    // while "Level5" isn't listed and comes back unchanged, capital and all.
    const std::string lowered = ToLower(eventName);
    for (const auto& [name, token] : Tokens)
        if (name == lowered)
            return std::string(token);
    return std::string(eventName);
}

void AdjustEventManager::Awake()
{
    adjustInstance = this;
    VantrelClient::Instance().OnVantrelLogin.AddListener(this, &AdjustEventManager::OnLogin);
}

void AdjustEventManager::OnLogin(const LoginResponse& login)
{
    // A failed login keeps the listener, so a later good one can still start the service.
    if (login.Error || login.VantrelId == 0)
        return;
    VantrelClient::Instance().OnVantrelLogin.RemoveListener(this, &AdjustEventManager::OnLogin);
    InitAdjust();
}

void AdjustEventManager::InitAdjust()
{
    if (initialized || !VantrelClient::LoggedIn)
        return;
    // The switch is read only after LoadState. Returning there leaves initialized false, so
    // another call may still start the service.
    PrivacySettings::LoadState();
    if (PrivacySettings::AnalyticsDisabled)
        return;
    Attribution::Start(platform::GetConfig().AttributionAppToken, VantrelIntegration::IsTestDevice(),
                       {{"game_user_id", fmt::format("{:X}", VantrelClient::VantrelId)}}, [this](bool enabled) {
                           Log::Info("[AdjustEventManager] Adjust Enabled: {}", enabled ? "True" : "False");
                           isAdjustEnabled = enabled;
                       });
    initialized = true;
}

void AdjustEventManager::Update()
{
    if (!initialized || !isAdjustEnabled)
        return;
    // The whole batch leaves the queue before the first is sent, so an event queued meanwhile
    // waits for the next frame.
    for (const AdjustEvent& event : queuedEvents.TakeAll())
        Send(event);
}

void AdjustEventManager::Send(const AdjustEvent& event)
{
    Log::Info("[AdjustEventManager] Sending event {}", event.EventName);
    if (event.IsPurchase())
    {
        Attribution::TrackEvent(EventNameToToken(MarketingEvent::PurchaseName), event.EventValue, *event.Currency);
        return;
    }
    if (event.EventName != "ad_revenue")
    {
        // "adjust.abc" sends abc and skips the table. "adjust." alone, which FirstUnlocks makes
        // when its configured token is empty, leaves nothing: the event is dropped, and only the
        // first such case is logged.
        const std::string token = event.EventName.starts_with(TokenPrefix) ? event.EventName.substr(TokenPrefix.size())
                                                                           : EventNameToToken(event.EventName);
        if (!token.empty())
            Attribution::TrackEvent(token);
        else if (!std::exchange(toldOfMissingToken, true))
            Log::Info(
                "[AdjustEventManager] This build has no attribution token for some events, and they are not sent");
        return;
    }
    const std::optional<double> revenue = ParseRevenue(event.EventParams);
    if (!revenue)
    {
        Log::Error("[AdjustEventManager] Revenue was not formatted correctly");
        return;
    }
    // Without a network name just the ad revenue record is left out; the event below still carries
    // the amount.
    if (const auto network = event.EventParams.find("adNetwork"); network != event.EventParams.end())
        Attribution::TrackAdRevenue(network->second, *revenue, "USD");
    else
        Log::Error("[AdjustEventManager] adNetwork was not formatted correctly");
    Attribution::TrackEvent(EventNameToToken("ad_revenue"), *revenue, "USD");
}

void AdjustEventManager::OnApplicationPause(bool paused)
{
    if (initialized)
        Attribution::SetPaused(paused);
}

} // namespace heartwick
