#pragma once

#include "core/economy/AdRewards.h"
#include "core/values/ReactiveProperty.h"
#include "platform/AdProvider.h"

#include <memory>

namespace heartwick
{
struct AdsConfig;

enum class OfferwallType
{
    None,
    IronSource,
    RevU,
    Tapjoy,
};

// The one owner of rewarded ads and of the offerwall: it starts the provider after the back-end login, says whether
// an ad can be shown, shows one for a kind, and has the owners of what it earned pay it (`AdRewards`). Every completed
// ad outside a parallel event also fills a bar of four that pays a diamond, and offerwall credits become diamonds as
// soon as the game is set up. It lives on a node of its own, "AdManager", that scene loads leave alone.
class AdManager final : public Component
{
public:
    using AdType = heartwick::AdType;

    static constexpr const char* AdsConfigPrefsKey = "DO-NOT-BACKUPAdsConfig";
    static constexpr const char* AdDiamondsKey = "AdDiamonds";
    static constexpr const char* AdCreditsKey = "AdCredits";
    static constexpr const char* AdViewsKey = "AdViews";

    // True once the manager exists; the hub then places the HUD's ad buttons.
    static inline ReactiveProperty<bool> OnInitialized{false};
    static inline ReactiveProperty<bool> AdAvailable{false};
    static inline ReactiveProperty<bool> IronSourceOfferAvailable{false};
    static inline ReactiveProperty<bool> TapjoyOfferAvailable{false};

    // Made on first use.
    static AdManager& Instance();
    static bool HasInstance();
    // Starts the provider and the offerwall after a login; whether ads are allowed to run.
    static bool Init();
    // Whether the wallet is small enough for an ad to multiply it.
    static bool CanIncreaseMoney();

    static void SetAdButtons(bool enabled);
    static void UpdateAdButtonsNotifications();
    static void ShowAd(AdType type);
    static void ShowOfferwall(OfferwallType type);
    static void CollectDiamond();
    static void ToggleIronSourceOfferAvailable();
    static void ToggleTapjoyOfferAvailable();

    // Caches the record; it takes effect at the next start of the ads.
    static void SetAdsConfig(const AdsConfig& config, bool savePrefs);
    static AsyncTask UpdateCachedAdConfig(std::string jsonUrl);
    static AdsConfig LoadSavedAdConfig();
    // After the player allowed ads again.
    static void ReInitializeAds();

    // Reports and counts a completed ad of this kind, and has it paid.
    void OnAdsDidFinish(AdType adType);

    int Diamonds() const { return diamonds ? diamonds->Value() : 0; }
    int PendingCredits() const { return credits.Value(); }
    void AddCredits(int amount);
    const platform::IAdProvider* Provider() const { return adProvider.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    bool StartAds();
    void InitializeAdProvider();
    void InitializeTapjoy();
    void OnAvailabilityChanged(bool available);
    void OnRewarded(const platform::AdProviderPlacement& placement);
    void OnImpressionData(const platform::AdProviderImpressionData& data);
    void OnDiamondsChanged(int value);
    void OnCreditsChanged(int value);
    void PayCredits();
    void ReportView(AdType adType);
    void CountView();
    void Pay(AdType adType);
    // What the ad's own popup and badges show once it has paid.
    void ShowPaid(const AdReward& reward);
    void SetTapjoyOfferAvailable(bool reported);
    void SetOfferwallButtons(bool clickable);

    void OnTapjoyConnected();
    void OnTapjoyRequestSuccess(const std::string& placement);
    void OnTapjoyContentReady(const std::string& placement);
    void OnTapjoyContentDismiss(const std::string& placement);
    void OnTapjoyRewardRequest(const std::string& placement, const std::string& itemId, int quantity);
    void OnTapjoyCurrencyBalance(const std::string& currency, int balance);

    std::unique_ptr<platform::IAdProvider> adProvider;
    std::optional<ReactiveProperty<int>> diamonds;
    ReactiveProperty<int> credits{0};
    std::string readyPlacement;
    double cachedMoney = 0;
    AdType lastAdType = AdType::Skip30Minutes;
    // Set by a shown ad and spent by its reward, so that a reward that arrives twice pays once.
    bool awaitingReward = false;
    bool initialized = false;
};
} // namespace heartwick
