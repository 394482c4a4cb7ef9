/*
 * Starts push messaging and passes the device's token to the attribution service. Init makes the
 * two event forwarders and then the client, whose node survives scene loads. Start checks the
 * privacy settings, and the dependency check's callback does the rest.
 */
#include "services/notifications/FirebaseClient.h"

#include "platform/MarketingServices.h"
#include "services/attribution/EventForwarders.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
namespace Marketing = platform::Marketing;

Ref<FirebaseClient> pushInstance;
} // namespace

FirebaseClient& FirebaseClient::Instance()
{
    if (!pushInstance)
    {
        Node& host = Scene::CreateRoot("FirebaseClient");
        Scene::KeepAcrossLoads(host);
        pushInstance = &host.Add<FirebaseClient>();
    }
    return *pushInstance;
}

void FirebaseClient::Init()
{
    AdjustEventManager::Instance();
    FacebookEventManager::Instance();
    Instance();
}

void FirebaseClient::Start()
{
    // The state is loaded first, because the test below reads the field that it fills.
    PrivacySettings::LoadState();
    if (PrivacySettings::AnalyticsDisabled)
        return;
    Marketing::Push::CheckDependencies([this](const std::string& status) { OnDependencies(status); });
}

// The token is the device's own: it is handed on, and only its arrival is logged.
void FirebaseClient::OnDependencies(const std::string& status)
{
    // With a status other than "available", ready stays false and no token is requested.
    if (status != "available")
    {
        Log::Error("[Firebase] Could not resolve all Firebase dependencies: {}", status);
        return;
    }
    // Ready means that the dependencies were found; it is true even when the token turns out
    // empty.
    ready = true;
    Log::Info("[Firebase] Ready");
    const std::string token = Marketing::Push::RequestToken();
    if (token.empty())
    {
        Log::Info("[Firebase] Received empty token");
        return;
    }
    Marketing::Attribution::SetPushToken(token);
    Log::Info("[Firebase] Received a push token");
}

} // namespace heartwick
