#pragma once

#include "core/Prelude.h"
#include "platform/AdProvider.h"

namespace platform
{
struct AdInfo;
}

namespace heartwick
{

// Rewarded video over an ordered list of ad units, a waterfall: one unit at a time is asked for an ad; when none has
// come after a few seconds, or the load fails, the next is asked. After an ad was shown, or failed to show, the same
// unit loads again. Whether any unit holds an ad is reported only when it changes.
class AppLovinAdProviderMultiAdBasic final : public platform::IAdProvider
{
public:
    static constexpr float BaseAdTimeoutSeconds = 5.5f;
    static constexpr const char* AdUnitsKey = "ApplovinAdUnits";

    static std::unique_ptr<platform::IAdProvider> CreateProvider();
    // Stops its timeout and leaves the network's events.
    ~AppLovinAdProviderMultiAdBasic() override;

    std::unique_ptr<platform::IAdProvider> Create() const override { return CreateProvider(); }
    bool IsInitialized() const override { return initialized; }
    void Initialize(const AdsConfig& adsConfig) override;
    void OnApplicationPause(bool pause) override;
    void ShowRewardedVideo(const std::string& videoName) override;

    const std::vector<std::string>& AdUnits() const { return adUnitIds; }
    // The unit after this one, wrapping round; the first for a unit not in the list.
    static std::string GetNextAdUnit(const std::vector<std::string>& units, const std::string& unit);

private:
    void OnSdkInitialized();
    void InitializeRewardedAds();
    void LoadAdUnit(const std::string& unit);
    void OnTimeout(const std::string& unit);
    void ReportAvailability();
    void Subscribe();
    void Unsubscribe();
    void Trace(std::string_view message) const;

    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, const std::string& error);
    void OnDisplayFailed(const std::string& unit, int code);
    void OnDisplayed(const std::string& unit);
    void OnHidden(const std::string& unit);
    void OnReward(const std::string& unit, const std::string& label, int amount);
    void OnRevenue(const std::string& unit, const platform::AdInfo& info);

    std::vector<std::string> adUnitIds;
    TaskHandle adLoadingCoroutine;
    bool lastAdAvailability = false;
    bool initialized = false;
    bool waitingForSdk = false;
};

} // namespace heartwick
