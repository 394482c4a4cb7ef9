/*
 * Works through a list of ad units until one holds a rewarded ad, and turns the mediation
 * network's callbacks into the provider's own events. Initialize picks the list and waits for the
 * SDK if it must; from then on LoadAdUnit is the one place that asks for an ad, and it starts a
 * timeout with each request. A failure or a timeout leads on to the next unit. Callbacks that can
 * change what is ready end in ReportAvailability, which looks at the whole list.
 */
#include "services/ads/AppLovinAdProviderMultiAdBasic.h"

#include "content/backend/AdsConfig.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/CoroutineRunner.h"
#include "core/save/PlayerPrefs.h"
#include "platform/AdMediation.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{
using platform::AdMediation;

std::string Joined(const std::vector<std::string>& units)
{
    return fmt::format("{}", fmt::join(units, ","));
}

// The unit is taken by value because the coroutine outlives its caller: LoadAdUnit may be handed a
// temporary, and a reference to it would dangle once the wait begins.
AsyncTask AdLoadTimeout(std::string unit, Callback<const std::string&> onTimeout)
{
    co_await RealSeconds(AppLovinAdProviderMultiAdBasic::BaseAdTimeoutSeconds);
    onTimeout(unit);
}
} // namespace

std::unique_ptr<platform::IAdProvider> AppLovinAdProviderMultiAdBasic::CreateProvider()
{
    return std::make_unique<AppLovinAdProviderMultiAdBasic>();
}

AppLovinAdProviderMultiAdBasic::~AppLovinAdProviderMultiAdBasic()
{
    // Both the running timeout and the network's events point back to this object, so both must be
    // dropped before it goes.
    adLoadingCoroutine.Stop();
    Unsubscribe();
}

void AppLovinAdProviderMultiAdBasic::Trace(std::string_view message) const
{
    if (VantrelIntegration::IsTestDevice())
        Log::Info("[AdManager][AppLovin] {}", message);
}

void AppLovinAdProviderMultiAdBasic::Initialize(const AdsConfig& adsConfig)
{
    // On a first call the list is still empty, so this finds no ad and, with lastAdAvailability
    // false, tells no one. On a later call it reports on the old list before that is replaced.
    ReportAvailability();
    // An empty list would leave nothing to load, so it counts as none.
    adUnitIds = adsConfig.AdUnits && !adsConfig.AdUnits->empty() ? *adsConfig.AdUnits
                                                                 : std::vector{platform::GetConfig().AdUnitId};
    const std::string joined = Joined(adUnitIds);
    PlayerPrefs::SetString(AdUnitsKey, joined, /*ignorePes=*/true);
    AdMediation& network = AdMediation::Instance();
    network.SetExtraParameter("disable_b2b_ad_unit_ids", joined);
    Trace("[AdUnits] " + joined);

    // Removed before it is added again, so that a second Initialize while the SDK is still
    // starting doesn't run OnSdkInitialized twice.
    network.OnSdkInitialized.RemoveListener(this, &AppLovinAdProviderMultiAdBasic::OnSdkInitialized);
    if (network.IsInitialized())
    {
        InitializeRewardedAds();
        return;
    }
    network.OnSdkInitialized.AddListener(this, &AppLovinAdProviderMultiAdBasic::OnSdkInitialized);
    network.Initialize(adUnitIds);
}

void AppLovinAdProviderMultiAdBasic::OnSdkInitialized()
{
    Trace("SDK Initialization Complete");
    AdMediation& network = AdMediation::Instance();
    network.OnSdkInitialized.RemoveListener(this, &AppLovinAdProviderMultiAdBasic::OnSdkInitialized);
    // OnLoadFailed moves on to another unit by itself, so the network's own retries are switched
    // off for each unit before the first load is asked for.
    for (const std::string& unit : adUnitIds)
        network.SetRewardedAdExtraParameter(unit, "disable_auto_retries", "true");
    network.SetUserId(VantrelClient::LoggedIn ? fmt::format("{:X}", VantrelClient::VantrelId) : "UnAuthenticated");
    InitializeRewardedAds();
}

void AppLovinAdProviderMultiAdBasic::InitializeRewardedAds()
{
    Trace("Initialize Reward Ads");
    // Leaving first keeps a repeated initialization from handling each event twice, and joining
    // before the load means its answer can't be missed. front() relies on Initialize never leaving
    // the list empty.
    Unsubscribe();
    Subscribe();
    LoadAdUnit(adUnitIds.front());
    initialized = true;
}

void AppLovinAdProviderMultiAdBasic::Subscribe()
{
    AdMediation& network = AdMediation::Instance();
    using Self = AppLovinAdProviderMultiAdBasic;
    network.OnRewardedAdLoaded.AddListener(this, &Self::OnLoaded);
    network.OnRewardedAdLoadFailed.AddListener(this, &Self::OnLoadFailed);
    network.OnRewardedAdDisplayFailed.AddListener(this, &Self::OnDisplayFailed);
    network.OnRewardedAdDisplayed.AddListener(this, &Self::OnDisplayed);
    network.OnRewardedAdHidden.AddListener(this, &Self::OnHidden);
    network.OnRewardedAdReceivedReward.AddListener(this, &Self::OnReward);
    network.OnRewardedAdRevenuePaid.AddListener(this, &Self::OnRevenue);
}

void AppLovinAdProviderMultiAdBasic::Unsubscribe()
{
    AdMediation& network = AdMediation::Instance();
    for (auto* event : {&network.OnRewardedAdLoaded, &network.OnRewardedAdDisplayed, &network.OnRewardedAdHidden})
        event->RemoveListeners(this);
    network.OnRewardedAdLoadFailed.RemoveListeners(this);
    network.OnRewardedAdDisplayFailed.RemoveListeners(this);
    network.OnRewardedAdReceivedReward.RemoveListeners(this);
    network.OnRewardedAdRevenuePaid.RemoveListeners(this);
    network.OnSdkInitialized.RemoveListeners(this);
}

void AppLovinAdProviderMultiAdBasic::LoadAdUnit(const std::string& unit)
{
    AdMediation& network = AdMediation::Instance();
    Trace(fmt::format("Load AdUnit: {}  Loaded: {}", unit, network.IsRewardedAdReady(unit) ? "True" : "False"));
    network.LoadRewardedAd(unit);
    // The former request's timer has to stop before the new one takes over the handle: two live
    // timers would each move on to a next unit.
    adLoadingCoroutine.Stop();
    adLoadingCoroutine = CoroutineRunner::Instance().StartRunningCoroutine(
        AdLoadTimeout(unit, {this, &AppLovinAdProviderMultiAdBasic::OnTimeout}));
}

void AppLovinAdProviderMultiAdBasic::OnTimeout(const std::string& unit)
{
    ReportAvailability();
    if (AdMediation::Instance().IsRewardedAdReady(unit))
        return;
    Trace("Timeout loading ad: " + unit);
    // The unit that timed out isn't cancelled. With units a and b, a is asked at 0 s and b at 5.5
    // s; an ad for a that comes at 7 s still counts, since availability looks at all units.
    LoadAdUnit(GetNextAdUnit(adUnitIds, unit));
}

std::string AppLovinAdProviderMultiAdBasic::GetNextAdUnit(const std::vector<std::string>& units,
                                                          const std::string& unit)
{
    const auto found = std::ranges::find(units, unit);
    if (found == units.end())
        return units.front();
    return std::next(found) == units.end() ? units.front() : *std::next(found);
}

void AppLovinAdProviderMultiAdBasic::ReportAvailability()
{
    const AdMediation& network = AdMediation::Instance();
    const bool available =
        std::ranges::any_of(adUnitIds, [&](const std::string& unit) { return network.IsRewardedAdReady(unit); });
    Trace(fmt::format("[NOTIF] Ad Avail: {}", available ? "True" : "False"));
    if (available == lastAdAvailability)
        return;
    // Stored before the event goes out, so a listener that leads back here compares with the new
    // state and doesn't set off the same event again.
    lastAdAvailability = available;
    onRewardedVideoAvailabilityChangedEvent.Invoke(available);
}

void AppLovinAdProviderMultiAdBasic::ShowRewardedVideo(const std::string& videoName)
{
    AdMediation& network = AdMediation::Instance();
    // The first ready unit in list order wins, whichever loaded last. With none ready the call
    // ends without an event.
    const auto unit =
        std::ranges::find_if(adUnitIds, [&](const std::string& id) { return network.IsRewardedAdReady(id); });
    if (unit == adUnitIds.end())
        return;
    Trace("Showing: " + videoName + " AdUnit: " + *unit);
    const std::string shown = *unit;
    network.ShowRewardedAd(shown, videoName);
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnApplicationPause(bool pause)
{
    Trace(fmt::format("Paused: {}", pause ? "True" : "False"));
}

void AppLovinAdProviderMultiAdBasic::OnLoaded(const std::string& unit)
{
    Trace("Ad Loaded. [" + unit + "]");
    // A load of any unit ends the wait, even a late one from a unit that had timed out.
    adLoadingCoroutine.Stop();
    adLoadingCoroutine = {};
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnLoadFailed(const std::string& unit, const std::string& error)
{
    Trace("[FAIL] Failed to load ad. Error: " + error);
    LoadAdUnit(GetNextAdUnit(adUnitIds, unit));
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnDisplayFailed(const std::string& unit, int code)
{
    Trace(fmt::format("Failed to display ad. Code: {} Error: {}", code, "The spot could not be played"));
    LoadAdUnit(unit);
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnDisplayed(const std::string&)
{
    Trace("OnRewardedAdDisplayedEvent");
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnHidden(const std::string& unit)
{
    Trace("OnRewardedAdHiddenEvent");
    // The next ad is asked for when this one closes, not when its reward comes, so a viewer who
    // earned nothing still sets off a new load.
    LoadAdUnit(unit);
    ReportAvailability();
}

void AppLovinAdProviderMultiAdBasic::OnReward(const std::string& unit, const std::string& label, int amount)
{
    Trace("Reward Recieved");
    onRewardedVideoAdRewardedEvent.Invoke(platform::AdProviderPlacement(unit, label, amount));
}

void AppLovinAdProviderMultiAdBasic::OnRevenue(const std::string& unit, const platform::AdInfo& info)
{
    Trace("Revenue paid: " + info.AdUnitIdentifier);
    platform::AdProviderImpressionData data;
    data.ad_platform = "AppLovin";
    data.adUnit = info.AdUnitIdentifier;
    data.adFormat = info.AdFormat;
    data.country = AdMediation::Instance().CountryCode();
    data.placement = info.Placement;
    data.adNetwork = info.NetworkName;
    data.instanceId = info.NetworkPlacement;
    data.revenue = info.Revenue;
    data.precision = info.RevenuePrecision;
    // The creative's id has no field of its own here, so this text is where it is passed on.
    data.allData = "AdUnit: " + unit + " Placement: " + info.Placement + " NetworkPlacement: " + info.NetworkPlacement +
                   " AdFormat: " + info.AdFormat + " Network: " + info.NetworkName +
                   " CreativeId: " + info.CreativeIdentifier;
    onImpressionDataReadyEvent.Invoke(data);
}

} // namespace heartwick
