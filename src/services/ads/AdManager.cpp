/*
 * Runs rewarded ads and the offerwall, and turns both into rewards. ShowAd notes the ad type and
 * the player's cash, the provider's reward event leads to OnAdsDidFinish, and that reports, counts
 * and pays the view. Offerwall currency takes another path: the Tapjoy handlers add it to
 * `credits`, whose listener stores it and pays it out as diamonds when the game is ready. One
 * instance lives on a node kept across scene loads. Its configuration comes from
 * VantrelIntegration, so a saved one has to be loaded there before the provider is created.
 */
#include "services/ads/AdManager.h"

#include "content/WebRequestWrapper.h"
#include "content/backend/AdsConfig.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "platform/Offerwall.h"
#include "presentation/navigation/StoreRequests.h"
#include "romance/screen/Girls.h"
#include "services/ads/AdNames.h"
#include "services/ads/AdRules.h"
#include "services/ads/AdWatchNotificationController.h"
#include "services/ads/Adwatch.h"
#include "services/ads/AppLovinAdProviderMultiAdBasic.h"
#include "services/attribution/EventForwarders.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
using enum AdManager::AdType;
using platform::Offerwall;

constexpr bool IgnorePes = true;
constexpr const char* OfferwallPlacement = "Default";

Ref<AdManager> instance;

constexpr const char* BadgePaths[] = {
    "Girls/HUD Container/Speed Boost Ad Button",
    "Girls/HUD Container/Skip Time Ad Button",
    "Top UI/Total Income Increase Ad/Total Income Increase Ad Button",
};

void RefreshBadge(std::string_view path)
{
    // SetAdsConfig reaches this without checking for a game state, so the check is made here.
    if (GameState::currentState)
        if (const auto badge = GameState::currentState->Find<AdWatchNotificationController>(path))
            badge->UpdateNotifications();
}

// Ads are asked for and paid in whole seconds of the server's clock.
DateTime Now()
{
    return Utilities::ServerNow();
}

// The HUD's badge of the kinds of ad that have one.
void RefreshBadgeOf(AdManager::AdType type)
{
    switch (type)
    {
    case Add2xBoost:
        return RefreshBadge(BadgePaths[0]);
    case Skip30Minutes:
        return RefreshBadge(BadgePaths[1]);
    case TotalMoneyIncrease:
        return RefreshBadge(BadgePaths[2]);
    default:
        return;
    }
}
} // namespace

AdManager& AdManager::Instance()
{
    if (!instance)
    {
        Node& host = Scene::CreateRoot("AdManager");
        Scene::KeepAcrossLoads(host);
        // The dereference below counts on the new component setting `instance` in Awake or
        // OnEnable before Add returns.
        host.Add<AdManager>();
    }
    return *instance;
}

bool AdManager::HasInstance()
{
    return static_cast<bool>(instance);
}

bool AdManager::Init()
{
    return Instance().StartAds();
}

bool AdManager::CanIncreaseMoney()
{
    return PlayerResources::Cash() <= AdRules::MoneyIncreaseCap;
}

void AdManager::Awake()
{
    OnInitialized.Set(true);
    AdAvailable.Set(false);
    // A second component destroys its own node and leaves `instance` pointing at the first.
    if (instance && instance != this)
    {
        GetNode().Destroy();
        return;
    }
    instance = this;
    PrivacySettings::LoadState();
    int stored = PlayerPrefs::GetInt(AdCreditsKey, 0, IgnorePes);
    if (stored < 0)
    {
        Log::Warning("[AdManager] The stored offerwall credits ({}) are damaged; they count as none.", stored);
        stored = 0;
    }
    // No listener is attached yet, because StartAds adds it, so Update is what picks up credits
    // left over from an earlier session.
    credits.Set(stored);
    initialized = true;
}

void AdManager::OnEnable()
{
    if (!instance)
        instance = this;
}

void AdManager::OnDestroy()
{
    // The test keeps a destroyed duplicate from clearing the live instance.
    if (instance == this)
        instance = nullptr;
}

bool AdManager::StartAds()
{
    // The clamp brings a stored value outside the bar back to its nearest end. Emplacing a new
    // observable also drops the listeners of the former one, so a second start does not add a
    // handler twice.
    diamonds.emplace(std::clamp(PlayerPrefs::GetInt(AdDiamondsKey, 0, IgnorePes), 0, AdRules::AdsRequiredForDiamond));
    diamonds->AddListener(this, &AdManager::OnDiamondsChanged);
    // `credits` outlives a restart, so its old listener has to go first; with two, each change
    // would be handled twice.
    credits.RemoveAllListeners();
    credits.AddListener(this, &AdManager::OnCreditsChanged);
    InitializeAdProvider();
    InitializeTapjoy();
    Adwatch::CheckUpdateAdState();
    // The result tells whether the privacy settings allow ads, not whether the provider has one
    // ready.
    return !PrivacySettings::AdsDisabled;
}

void AdManager::ReInitializeAds()
{
    // InitializeAdProvider reads the configuration from VantrelIntegration, and this call is what
    // puts the saved one there, so it comes first.
    LoadSavedAdConfig();
    AdManager& manager = Instance();
    manager.InitializeAdProvider();
    manager.InitializeTapjoy();
}

// A new provider replaces the old one, which takes its registrations and its timeout with it: an ad is never paid
// through two of them.
void AdManager::InitializeAdProvider()
{
    const AdsConfig& config = VantrelIntegration::AdsConfig();
    adProvider = AppLovinAdProviderMultiAdBasic::CreateProvider();
    // With ads disabled the provider still exists, but it is not initialized and gets no handlers
    // here.
    if (PrivacySettings::AdsDisabled)
        return;
    adProvider->Initialize(config);
    adProvider->onRewardedVideoAvailabilityChangedEvent.AddListener(this, &AdManager::OnAvailabilityChanged);
    adProvider->onRewardedVideoAdRewardedEvent.AddListener(this, &AdManager::OnRewarded);
    adProvider->onImpressionDataReadyEvent.AddListener(this, &AdManager::OnImpressionData);
}

void AdManager::OnAvailabilityChanged(bool available)
{
    Log::Info("[AdManager]: RewardedVideoAvailabilityChangedEvent reports {}", available ? "True" : "False");
    AdAvailable.Set(available);
    if (GameState::currentState)
        Adwatch::CheckUpdateAdState();
}

void AdManager::OnRewarded(const platform::AdProviderPlacement&)
{
    // Each ShowAd allows one payment: the first reward event clears the flag, and a repeat finds
    // it false.
    if (std::exchange(awaitingReward, false))
        OnAdsDidFinish(lastAdType);
}

void AdManager::ShowAd(AdType type)
{
    if (!instance || !instance->initialized || !instance->adProvider)
    {
        Log::Error("[AdManager] ShowAd called before initialization");
        return;
    }
    AdManager& manager = *instance;
    manager.lastAdType = type;
    // Pay hands this amount on, so the reward carries the cash held when the ad began, not when it
    // ended.
    manager.cachedMoney = PlayerResources::Cash();
    // The flag and type are set before the video is requested, so a reward event raised inside
    // that call finds them.
    manager.awaitingReward = true;
    if (type == PhoneFlingsSkip)
        if (const Ref<Cellphone> phone = Cellphone::Current())
            phone->CacheCurrentGirl();
    const AdNames names = NamesOf(type);
    manager.adProvider->ShowRewardedVideo(
        std::string(Universe::Rules().EventAds ? names.EventPlacement : names.Placement));
    AdjustEventManager::QueueEvent("ad_start", {}, AdEvent("rewarded", names.ContextOfOffer));
}

void AdManager::OnAdsDidFinish(AdType adType)
{
    // The view is reported and counted even without a game state; only the payment needs one.
    ReportView(adType);
    CountView();
    if (GameState::currentState)
        Pay(adType);

    if (!Universe::Rules().AdsFillDiamondBar)
        return;
    // `diamonds` is filled by StartAds, so an instance that was only created has none. Setting the
    // value runs OnDiamondsChanged, which saves it and updates the popup.
    if (diamonds)
        diamonds->Set(AdRules::FillDiamondBar(diamonds->Value()));
    else
        Log::Error("[AdManager] The ad-diamond progress is missing, so this ad fills no bar.");
}

void AdManager::Pay(AdType adType)
{
    const AdsConfig& config = VantrelIntegration::AdsConfig();
    // A skip of 30 minutes becomes 30 * 60 = 1800 seconds, while the task skip stays in minutes.
    AdReward reward{.Type = adType,
                    .Now = Now(),
                    .Config = &config,
                    .SkipSeconds = static_cast<float>(config.SkipAmountInMin) * 60,
                    .TaskSkipMinutes = config.TaskSkipInMinutes,
                    .CachedMoney = cachedMoney};
    AdRewards::Pay(reward);
    // ShowPaid reads BoostMaxedOut from the same struct, so it has to follow Pay.
    ShowPaid(reward);
}

void AdManager::ShowPaid(const AdReward& reward)
{
    const Ref<Adwatch> popup = Adwatch::Current();
    if (!popup)
        return RefreshBadgeOf(reward.Type);
    switch (reward.Type)
    {
    case Add2xBoost:
        if (reward.BoostMaxedOut)
            popup->MaxBoost();
        popup->UpdateAdState();
        break;
    case Skip30Minutes:
    case PhoneFlingsSkip:
    case TotalMoneyIncrease:
        popup->UpdateAdState();
        break;
    case SkipLTE1:
    case SkipLTE2:
        popup->GetNode().SetActive(false);
        break;
    default:
        break;
    }
    RefreshBadgeOf(reward.Type);
}

void AdManager::CollectDiamond()
{
    if (!instance || !instance->diamonds || instance->diamonds->Value() < AdRules::AdsRequiredForDiamond)
        return;
    // The bar is emptied before the diamond is given, so a second call finds it below the
    // requirement and returns.
    instance->diamonds->Set(0);
    Utilities::AwardDiamonds(1, false);
}

void AdManager::OnDiamondsChanged(int value)
{
    PlayerPrefs::SetInt(AdDiamondsKey, value, IgnorePes);
    GameState::QueueSave();
    if (const Ref<Adwatch> popup = Adwatch::Current())
        popup->ShowDiamonds(value);
}

void AdManager::AddCredits(int amount)
{
    // Zero and negative amounts are ignored, so a callback cannot lower the credits.
    if (amount > 0)
        credits.Set(credits.Value() + amount);
}

// Credits that come before the game is set up wait on disk, so that an exit loses none.
void AdManager::OnCreditsChanged(int value)
{
    PlayerPrefs::SetInt(AdCreditsKey, value, IgnorePes);
    PayCredits();
}

void AdManager::PayCredits()
{
    const int value = credits.Value();
    if (value <= 0 || !GameState::currentState || !GameState::Initialized)
        return;
    // Take 5 credits with the listener attached: Set(0) runs OnCreditsChanged again, which stores
    // 0 and returns from a nested PayCredits at once; then the 5 kept in `value` are awarded.
    credits.Set(0);
    Utilities::AwardDiamonds(value, false);
    VantrelClient::Instance().AddApiCount("AndroidOffer");
    AdjustEventManager::QueueEvent("ad_end", {}, AdEvent("Offerwall", "Store Page", std::to_string(value)));
}

void AdManager::Update()
{
    // This poll catches credits that arrived before the game was initialized, when PayCredits had
    // to return without paying.
    if (credits.Value() > 0)
        PayCredits();
}

void AdManager::OnApplicationPause(bool paused)
{
    if (adProvider && adProvider->IsInitialized())
        adProvider->OnApplicationPause(paused);
}

void AdManager::SetAdButtons(bool enabled)
{
    const bool shown = enabled && !PrivacySettings::AdsDisabled;
    // These paths are relative to the Girls screen, unlike those in BadgePaths, which start at the
    // game state.
    if (const Ref<Girls> girls = Girls::Current())
        for (const char* path : {"HUD Container/Speed Boost Ad Button", "HUD Container/Skip Time Ad Button"})
            if (const Ref<Node> button = girls->Find(path))
                button->SetActive(shown);
    if (GameState::currentState)
        if (const Ref<Node> cash = GameState::currentState->Find("Top UI/Total Income Increase Ad"))
            cash->SetActive(shown && Universe::Rules().AdsFillDiamondBar);
}

void AdManager::UpdateAdButtonsNotifications()
{
    for (const char* path : BadgePaths)
        RefreshBadge(path);
}

void AdManager::SetAdsConfig(const AdsConfig& config, bool savePrefs)
{
    // Without `savePrefs` the saved configuration is deleted, so the next LoadSavedAdConfig yields
    // the defaults.
    if (savePrefs)
        PlayerPrefs::SetString(AdsConfigPrefsKey, config.Serialize(), IgnorePes);
    else
        PlayerPrefs::DeleteKey(AdsConfigPrefsKey, false, IgnorePes);
    if (instance && instance->initialized)
    {
        // A configuration can withdraw an offer here but not raise one: an offer that is false
        // stays false even when the configuration allows it.
        IronSourceOfferAvailable.Set(IronSourceOfferAvailable.Value() && config.AllowOfferwall);
        TapjoyOfferAvailable.Set(TapjoyOfferAvailable.Value() && config.AllowTapjoyOfferwall);
    }
    UpdateAdButtonsNotifications();
    GameState::QueueSave();
}

// The address is taken by value, because a coroutine may resume after the caller's string is gone.
AsyncTask AdManager::UpdateCachedAdConfig(std::string jsonUrl)
{
    // An empty address clears the saved configuration, while a failed download or an unreadable
    // body leaves it in place.
    if (jsonUrl.empty())
    {
        SetAdsConfig(AdsConfig(), false);
        co_return;
    }
    WebRequestWrapper request("GET", std::move(jsonUrl));
    co_await request.Send();
    if (request.IsError())
    {
        Log::Warning("Error: {}", request.Error());
        co_return;
    }
    try
    {
        SetAdsConfig(AdsConfig::Deserialize(request.Body()), true);
    }
    catch (const std::exception& error)
    {
        Log::Warning("Error: the downloaded ad configuration could not be read ({}); the cached one stays.",
                     error.what());
    }
}

// The cache is the same in every universe, so it is read as it was written: without an event's prefix.
AdsConfig AdManager::LoadSavedAdConfig()
{
    AdsConfig config;
    if (PlayerPrefs::HasKey(AdsConfigPrefsKey, IgnorePes))
    {
        try
        {
            config = AdsConfig::Deserialize(PlayerPrefs::GetString(AdsConfigPrefsKey, "", IgnorePes));
        }
        catch (const std::exception& error)
        {
            Log::Warning("[AdManager] The cached ad configuration is damaged ({}); the defaults apply.", error.what());
            config = AdsConfig();
        }
    }
    VantrelIntegration::SetAdsConfig(config);
    return config;
}

void AdManager::ToggleIronSourceOfferAvailable()
{
    IronSourceOfferAvailable.Set(!IronSourceOfferAvailable.Value());
}

void AdManager::ToggleTapjoyOfferAvailable()
{
    TapjoyOfferAvailable.Set(!TapjoyOfferAvailable.Value());
}

void AdManager::ShowOfferwall(OfferwallType type)
{
    // `readyPlacement` is empty until a request succeeds and again after a dismissal, so the call
    // then does nothing.
    if (type != OfferwallType::Tapjoy || !instance || instance->readyPlacement.empty())
        return;
    Offerwall::Instance().ShowContent(instance->readyPlacement);
}

void AdManager::InitializeTapjoy()
{
    if (PrivacySettings::AdsDisabled)
        return;
    Log::Info("[AdManager]: Trying to initialize Tapjoy");
    Offerwall& offerwall = Offerwall::Instance();
    // A second start replaces the first one's handlers rather than adding to them.
    offerwall.OnConnectSuccess.RemoveListeners(this);
    for (auto* event : {&offerwall.OnRequestSuccess, &offerwall.OnContentReady, &offerwall.OnContentShown,
                        &offerwall.OnContentDismiss, &offerwall.OnCurrencyBalanceFailure})
        event->RemoveListeners(this);
    offerwall.OnRequestFailure.RemoveListeners(this);
    offerwall.OnRewardRequest.RemoveListeners(this);
    offerwall.OnCurrencyBalance.RemoveListeners(this);
    // The connect handler is added before Connect, and the others wait for OnTapjoyConnected,
    // which this one starts.
    offerwall.OnConnectSuccess.AddListener(this, &AdManager::OnTapjoyConnected);
    // The id goes out in uppercase hexadecimal, such as 255 as FF; a player who is not logged in
    // sends an empty one.
    offerwall.Connect(VantrelClient::LoggedIn ? fmt::format("{:X}", VantrelClient::VantrelId) : "");
}

void AdManager::OnTapjoyConnected()
{
    Log::Info("[AdManager]: OnTapjoyConnectSuccess");
    Offerwall& offerwall = Offerwall::Instance();
    offerwall.OnRequestSuccess.AddListener(this, &AdManager::OnTapjoyRequestSuccess);
    offerwall.OnRequestFailure.AddListener(this, [](const std::string&, const std::string& error) {
        Log::Info("[AdManager]: OnTapjoyRequestFailure returned error: {}", error);
    });
    offerwall.OnContentReady.AddListener(this, &AdManager::OnTapjoyContentReady);
    offerwall.OnContentShown.AddListener(this, [](const std::string&) {});
    offerwall.OnContentDismiss.AddListener(this, &AdManager::OnTapjoyContentDismiss);
    offerwall.OnRewardRequest.AddListener(this, &AdManager::OnTapjoyRewardRequest);
    offerwall.OnCurrencyBalance.AddListener(this, &AdManager::OnTapjoyCurrencyBalance);
    offerwall.OnCurrencyBalanceFailure.AddListener(
        this, [](const std::string& error) { Log::Info("[AdManager]: OnTapjoyGetCurrencyResponseFailure {}", error); });
    offerwall.RequestContent(OfferwallPlacement);
}

void AdManager::SetTapjoyOfferAvailable(bool reported)
{
    Log::Info("[AdManager]: TapjoyOfferwallAvailable reports {}", reported ? "True" : "False");
    // All three must hold: content reported, a logged-in player and a configuration that allows
    // this offerwall.
    TapjoyOfferAvailable.Set(reported && VantrelClient::LoggedIn &&
                             VantrelIntegration::AdsConfig().AllowTapjoyOfferwall);
}

void AdManager::SetOfferwallButtons(bool clickable)
{
    StoreRequests::EnableOfferwall(clickable);
}

void AdManager::OnTapjoyRequestSuccess(const std::string& placement)
{
    Offerwall& offerwall = Offerwall::Instance();
    SetTapjoyOfferAvailable(offerwall.IsContentReady(placement));
    readyPlacement = placement;
    // The answer comes separately, through OnTapjoyCurrencyBalance or the failure handler.
    offerwall.GetCurrencyBalance();
    const int pending = offerwall.GetPendingBalance();
    Log::Info("[AdManager]: Pending currency of {}", pending);
    if (pending != 0)
    {
        // The pending amount is zeroed before it is credited, so the next successful request does
        // not read it again.
        offerwall.SetPendingBalance(0);
        AddCredits(pending);
    }
    SetOfferwallButtons(true);
}

void AdManager::OnTapjoyContentReady(const std::string& placement)
{
    const bool ready = Offerwall::Instance().IsContentReady(placement);
    Log::Info("[AdManager]: OnTapjoyContentReady with placement {}", ready ? "True" : "False");
    SetTapjoyOfferAvailable(ready);
    readyPlacement = placement;
    SetOfferwallButtons(true);
}

void AdManager::OnTapjoyContentDismiss(const std::string& placement)
{
    Log::Info("[AdManager]: OnTapjoyContentDismiss");
    readyPlacement.clear();
    Offerwall::Instance().RequestContent(placement);
    SetOfferwallButtons(false);
}

void AdManager::OnTapjoyRewardRequest(const std::string&, const std::string& itemId, int quantity)
{
    Log::Info("[AdManager]: OnTapjoyRewardRequest, got reward request for {} {}", itemId, quantity);
    AddCredits(quantity);
}

void AdManager::OnTapjoyCurrencyBalance(const std::string& currency, int balance)
{
    Log::Info("[AdManager]: OnTapjoyGetCurrencyResponse {} {}", currency, balance);
    if (balance <= 0)
        return;
    // The whole balance is spent at the offerwall as it is credited here: a balance of 12 spends
    // 12 and adds 12 credits, so a later report does not count them again.
    Offerwall::Instance().SpendCurrency(balance);
    AddCredits(balance);
}
} // namespace heartwick
