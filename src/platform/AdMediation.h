#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform
{

// How the desktop's stand-in network answers, chosen by a setting: it fills every request, has nothing to give, fills
// but cannot play, or never answers at all.
enum class AdFill
{
    Normal,
    NoFill,
    Fail,
    Stall,
};

// Unknown words mean a normal fill, with a warning.
AdFill ParseAdFill(std::string_view setting);

// What a network says about one paid impression.
struct AdInfo
{
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;
    std::string RevenuePrecision;
};

// The ad-mediation network of a phone. On the desktop its only advertiser is the game itself: a rewarded ad is the
// game's own five-second spot, played in an overlay. Every answer arrives on a later frame, as a network's would.
class AdMediation final : public engine::Component
{
public:
    static constexpr int NoFillCode = 204;
    static constexpr int NoSpotCode = -1;

    static AdMediation& Instance();

    bool IsInitialized() const { return initialized; }
    void Initialize(std::vector<std::string> adUnits);
    void SetExtraParameter(const std::string& key, const std::string& value);
    void SetRewardedAdExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetUserId(std::string id) { userId = std::move(id); }
    const std::string& UserId() const { return userId; }
    std::string CountryCode() const { return "ZZ"; }

    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit) const { return ready.contains(unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement);

    engine::Event<> OnSdkInitialized;
    engine::Event<const std::string&> OnRewardedAdLoaded;
    engine::Event<const std::string&, const std::string&> OnRewardedAdLoadFailed;
    engine::Event<const std::string&, int> OnRewardedAdDisplayFailed;
    engine::Event<const std::string&> OnRewardedAdDisplayed;
    engine::Event<const std::string&> OnRewardedAdHidden;
    engine::Event<const std::string&, const std::string&, int> OnRewardedAdReceivedReward;
    engine::Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaid;

    // Delivers what was answered during the last frame.
    void Update() override;

    // For tests: how the network behaves from now on.
    void SetFill(AdFill value) { fill = value; }
    AdFill Fill() const { return fill; }

private:
    void Answer(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    void OnSpotEnded(const std::string& unit, const std::string& placement, bool finished);

    AdFill fill = AdFill::Normal;
    bool initialized = false;
    bool initializing = false;
    std::string userId;
    std::map<std::string, std::string> extras;
    std::set<std::string> ready;
    std::vector<std::function<void()>> answers;
};

} // namespace platform
