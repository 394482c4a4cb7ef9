#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>

namespace heartwick
{
struct AdsConfig;
}

namespace platform
{

// What a provider hands over when an ad has paid: the unit it came from and the reward it names.
class AdProviderPlacement
{
public:
    AdProviderPlacement(std::string placementName, std::string rewardName, int rewardAmount)
        : rewardName(std::move(rewardName)), rewardAmount(rewardAmount), placementName(std::move(placementName))
    {
    }
    const std::string& getRewardName() const { return rewardName; }
    int getRewardAmount() const { return rewardAmount; }
    const std::string& getPlacementName() const { return placementName; }
    std::string ToString() const;

private:
    std::string rewardName;
    int rewardAmount;
    std::string placementName;
};

class AdProviderError
{
public:
    AdProviderError(int errorCode, std::string errorDescription)
        : description(std::move(errorDescription)), code(errorCode)
    {
    }
    int getErrorCode() const { return code; }
    int getCode() const { return code; }
    const std::string& getDescription() const { return description; }
    std::string ToString() const;

private:
    std::string description;
    int code;
};

// The revenue of one impression, as the outside analytics want it.
struct AdProviderImpressionData
{
    std::string ad_platform;
    std::optional<std::string> auctionId;
    std::string adUnit;
    std::string adFormat;
    std::string country;
    std::string abTestActive;
    std::string segmentName;
    std::string placement;
    std::string adNetwork;
    std::optional<std::string> instanceName;
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
    std::string allData;
};

// Rewarded video as the ad manager sees it, whatever network serves it. Subscribers name themselves as owners, so a
// manager that goes leaves no handler behind.
class IAdProvider : public engine::Object
{
public:
    virtual std::unique_ptr<IAdProvider> Create() const = 0;
    virtual bool IsInitialized() const = 0;

    engine::Event<> onFailedToLoadAds;
    engine::Event<const AdProviderImpressionData&> onImpressionDataReadyEvent;
    engine::Event<const std::map<std::string, std::string>&> onOfferwallAdCreditedEvent;
    engine::Event<bool> onOfferwallAvailableEvent;
    engine::Event<> onOfferwallOpenedEvent;
    engine::Event<> onRewardedVideoAdClosedEvent;
    engine::Event<> onRewardedVideoAdEndedEvent;
    engine::Event<> onRewardedVideoAdOpenedEvent;
    engine::Event<const AdProviderPlacement&> onRewardedVideoAdRewardedEvent;
    engine::Event<const AdProviderError&> onRewardedVideoAdShowFailedEvent;
    engine::Event<> onRewardedVideoAdStartedEvent;
    engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;

    virtual void Initialize(const heartwick::AdsConfig& adsConfig) = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    virtual void ShowRewardedVideo(const std::string& videoName) = 0;
};

} // namespace platform
