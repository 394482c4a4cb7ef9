/*
 * Carries a sign-in from the client's answer to a game that is set up with the back-end's data.
 * OnVantrelLogin either starts offline play or announces the login and requests the title data;
 * OnTitleData then publishes the event data, asks for the catalogue and waits for the universe to
 * be ready. OnVantrelUniverseReady reads the inventory and the user data last. Each stage uses
 * what the one before has stored, such as Platform and JsonDataUrl. The listeners are removed
 * before they are added, so that repeated sign-ins do not pile them up.
 */
#include "content/PlatformDataProvider.h"
#include "content/WebRequestWrapper.h"
#include "content/backend/BundleEventData.h"
#include "content/backend/RecordJson.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "core/values/DeveloperFeed.h"
#include "platform/Config.h"

namespace heartwick::VantrelIntegration
{
namespace
{
namespace Keys = PlatformDataProvider;

// Holds defaults until a sign-in or a download brings a configuration.
heartwick::AdsConfig mainAdsConfig;
bool isTestDevice = false;
// The reason last given for playing offline: the sign-in is tried again every few minutes, and says each reason once.
std::string offlineReason;

// Maintenance counts as online: the back-end is there, and the game should say what it is doing.
bool IsOnline(const LoginResponse& login)
{
    // Maintenance is the one error that passes. A login without an error must also name an
    // account, so an id of 0 is offline.
    return login.Error ? login.FailedWith(VantrelError::InMaintenance) : login.VantrelId != 0;
}

void TellWhyOffline(const LoginResponse& login)
{
    std::string reason = login.Error ? "the login was refused with " + ToString(login.Error->ErrorType)
                                     : std::string("the login named no account");
    // The exchange stores the new reason and yields the old one, so only a change is logged.
    // OnVantrelLogin clears it once online, and the next outage is reported even if its reason is
    // the same.
    if (reason != std::exchange(offlineReason, reason))
        Log::Warning("The cloud is unavailable, so the game plays offline: {}.", reason);
}

void PlayOffline()
{
    // No inventory will arrive, so the records saved in an earlier run decide what the player may
    // see.
    LoadServerItems();
    GameState::NSFWAllowed = HasItem(ServerItem::NSFW);
    OnPlayingOffline.Invoke();
}

void ReadTokenFlags(const LoginResponse& login)
{
    // An unreadable token leaves the flag at its former value.
    if (const auto claims = login.GetAuthTokenData())
        isTestDevice = (claims->flags & (UserFlags::TestTimeTraveler | UserFlags::TestTitledata)) != 0;
    else
        Log::Warning("The login token could not be read.");
}

void ShowPendingDeletion()
{
    if (GameState::currentState)
        if (const Ref<Node> popup = GameState::currentState->Find("Popups/Delete Data Pending Popup"))
            popup->SetActive(true);
}

void ApplyTitleData(const GetTitleDataResponse& titleData, const LoginResponse& login)
{
    Promotion = titleData.Entry(Keys::PromotionKey);
    StoreBundleData = titleData.Entry(Keys::StoreBundlesKey);
    JsonDataUrl = titleData.Entry(Keys::EventJsonKey);
    // A path is the back-end's own.
    if (!JsonDataUrl.empty() && !JsonDataUrl.starts_with("http") && JsonDataUrl != "No Events")
        JsonDataUrl = platform::GetConfig().BackendUrl + JsonDataUrl;

    // A configuration sent with the login wins over the link in the title data.
    if (login.AdsConfig)
    {
        OnAdsConfigRead.Invoke(*login.AdsConfig);
        SetAdsConfig(*login.AdsConfig);
    }
    else if (const std::string url = titleData.Entry(Keys::AdsConfigKey); !url.empty())
        OnAdsConfigLink.Invoke(url);
}

void PublishEventData(const LoginResponse& login)
{
    // Also covers a failed title data request, after which the address may still be empty.
    if (JsonDataUrl.empty())
        JsonDataUrl = NoEventLabel;

    // Data sent with the login needs no download. Without an event an empty object is published,
    // so that listeners hear an answer all the same.
    if (login.EventData)
        OnEventDataReady.Set(login.EventData);
    else if (JsonDataUrl == NoEventLabel)
        OnEventDataReady.Set(std::make_shared<BundleEventData>());
    else
        VantrelClient::Instance().StartTask(DownloadBundleEventData(JsonDataUrl));
}

// Whether a sale is still on depends on the server's clock.
void RequestCatalog()
{
    // The outcome of the clock check is ignored: the catalogue is requested either way, only
    // later.
    if (Contains(Promotion, GameState::SaleString))
        Utilities::CheckCachedServerTime({Static, [](bool) { UpdateCatalogData(); }});
    else
        UpdateCatalogData();
}

void OnTitleData(const GetTitleDataResponse& titleData, const LoginResponse& login)
{
    // After a failure the values of the last good reply stay in force, and the steps below still
    // run.
    if (!titleData.Error && titleData.Data)
        ApplyTitleData(titleData, login);
    PublishEventData(login);
    RequestCatalog();
    OnTitleDataRead.Invoke();
    // Without an account there is no inventory or user data to wait for.
    if (login.VantrelId == 0)
        return;

    GameState::UniverseReady.RemoveListener(Static, &OnVantrelUniverseReady);
    GameState::UniverseReady.AddListener(Static, &OnVantrelUniverseReady);
    if (isTestDevice)
    {
        DeveloperFeed::TestDeviceSignedIn.Invoke();
        Utilities::ForceCheckCachedServerTime();
    }
}

void RequestTitleData(const LoginResponse& login)
{
    GetTitleDataRequest request;
    request.Keys = {Keys::CatalogKey, Keys::PromotionKey, Keys::EventJsonKey, Keys::AdsConfigKey,
                    Keys::StoreBundlesKey};
    // The login is captured by value, because the reply may arrive after the caller's object is
    // gone.
    VantrelClient::Instance().GetTitleData(
        std::move(request), {Static, [login](const GetTitleDataResponse& reply) { OnTitleData(reply, login); }});
}
} // namespace

void SubscribeToLogin()
{
    auto& logins = VantrelClient::Instance().OnVantrelLogin;
    logins.RemoveListener(Static, &OnVantrelLogin);
    logins.AddListener(Static, &OnVantrelLogin);
}

std::optional<std::string> StartSignIn()
{
    try
    {
        // Comes before the setup, so that the answer to the sign-in finds its listener.
        SubscribeToLogin();
        VantrelClient::Instance().SetupVantrel();
        return std::nullopt;
    }
    catch (const std::exception& error)
    {
        return std::string("Error: ") + error.what();
    }
}

void OnVantrelLogin(const LoginResponse& loggedIn)
{
    if (!IsOnline(loggedIn))
    {
        TellWhyOffline(loggedIn);
        PlayOffline();
        return;
    }
    offlineReason.clear();

    ReadTokenFlags(loggedIn);
    if (loggedIn.Created)
        OnAnnounced.Invoke("fb_mobile_complete_registration");
    OnAnnounced.Invoke("login");
    OnSignedIn.Invoke();
    // After maintenance there is still a real login to come, with an inventory to apply.
    if (!loggedIn.Error)
        VantrelClient::Instance().OnVantrelLogin.RemoveListener(Static, &OnVantrelLogin);
    if (loggedIn.PendingDeletion)
        ShowPendingDeletion();
    // Has to be set before the title data is requested, since the reply leads to
    // UpdateCatalogData, which builds the catalogue's name from it.
    Platform = PlatformDataProvider::DefaultCatalog;
    RequestTitleData(loggedIn);
    OnTelemetryDue.Invoke(loggedIn.AuthToken);
}

void OnVantrelUniverseReady(bool ready)
{
    if (!ready)
        return;
    try
    {
        // While Universe::PES is set, the inventory and the user data are left alone; the steps
        // after the try block still run.
        if (!Universe::PES)
        {
            ConsumeVantrelInventory();
            CheckLTE();
        }
    }
    catch (const std::exception& error)
    {
        Log::Error("CheckLTE: Threw exception {} when checking LTE", error.what());
    }

    if (GameState::currentState)
    {
        VantrelClient::StartPlatformAchievements();
        VantrelClient::ShowPlayerId();
    }
}

// The address is taken by value: a coroutine keeps its parameters across co_await, whereas a
// reference could outlive its string. A failed request or unreadable data is only logged, and
// OnEventDataReady keeps its former value.
AsyncTask DownloadBundleEventData(std::string url)
{
    WebRequestWrapper request("GET", std::move(url));
    co_await request.Send();
    if (request.IsError())
        Log::Warning("Error: {}", request.Error());
    else if (const auto events = Wire::FromJson<BundleEventData>(request.Body()))
        OnEventDataReady.Set(std::make_shared<BundleEventData>(*events));
    else
        Log::Warning("Error: The event data could not be read.");
}

void InitializeAnalyticsManager(const std::string& authToken)
{
    // Analytics are optional, so a failure is logged under this text instead of reaching the
    // sign-in.
    Log::Guard("Failed to initialize analytics", [&] { AnalyticsManager::Initialize(authToken); });
}

void VerifyIsCurrentSession(const std::function<void()>& onSuccess)
{
    onSuccess();
}

bool IsTestDevice()
{
    return isTestDevice;
}

const heartwick::AdsConfig& AdsConfig()
{
    // Built once and kept for the run, so the returned reference stays valid.
    static const heartwick::AdsConfig eventAdsConfig = heartwick::AdsConfig().AsPes();
    return Universe::Rules().EventAds ? eventAdsConfig : mainAdsConfig;
}

void SetAdsConfig(heartwick::AdsConfig config)
{
    // During an event with ads of its own this is stored but takes effect only afterwards.
    mainAdsConfig = std::move(config);
}
} // namespace heartwick::VantrelIntegration
