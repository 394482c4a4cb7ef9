#pragma once

#include "core/values/ReactiveProperty.h"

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

// Rewarded ads and the offerwall.
// TODO(ads): no provider is wired in, so the manager never initialises and no ad or offer is ever available.
class AdManager
{
public:
    enum class AdType
    {
        Skip30Minutes,
        Add2xBoost,
        DoubleOfflineProgress,
        PhoneFlingsSkip,
        TotalMoneyIncrease,
        AdsDisabled,
        SkipLTE1,
        SkipLTE2,
    };

    static constexpr const char* AdsConfigPrefsKey = "DO-NOT-BACKUPAdsConfig";

    static inline ReactiveProperty<bool> OnInitialized{false};
    static inline ReactiveProperty<bool> AdAvailable{false};
    static inline ReactiveProperty<bool> IronSourceOfferAvailable{false};
    static inline ReactiveProperty<bool> TapjoyOfferAvailable{false};

    // Whether the ad service started.
    static bool Init() { return false; }
    static bool HasInstance() { return false; }
    // Whether the wallet is small enough for an ad to double it.
    static bool CanIncreaseMoney();

    static void SetAdButtons(bool /*enabled*/) {}
    static void ShowAd(AdType type);
    static void ShowOfferwall(OfferwallType /*type*/) {}

    static void SetAdsConfig(const AdsConfig& /*config*/, bool /*savePrefs*/) {}
    static AsyncTask UpdateCachedAdConfig(std::string jsonUrl);
};
} // namespace heartwick
