/*
 * Imitates an ad network with a queue: requests push closures and Update runs them later, so no
 * event fires inside the call that caused it. LoadRewardedAd puts a unit in the ready set;
 * ShowRewardedAd takes it out and plays the AdSpot, whose end leads to OnSpotEnded. The fill
 * setting decides how far a unit gets.
 */
#include "platform/AdMediation.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/AdSpot.h"
#include "platform/Config.h"

namespace platform
{

AdFill ParseAdFill(std::string_view setting)
{
    static constexpr std::pair<std::string_view, AdFill> Words[] = {
        {"normal", AdFill::Normal}, {"none", AdFill::NoFill}, {"fail", AdFill::Fail}, {"stall", AdFill::Stall}};
    for (const auto& [word, fill] : Words)
        if (word == setting)
            return fill;
    engine::Log::Warning("The ad fill \"{}\" is unknown; ads fill as usual.", setting);
    return AdFill::Normal;
}

AdMediation& AdMediation::Instance()
{
    static engine::Ref<AdMediation> instance;
    if (!instance)
    {
        engine::Node& host = engine::Scene::CreateRoot("AdMediation");
        engine::Scene::KeepAcrossLoads(host);
        instance = host.Add<AdMediation>();
        instance->fill = ParseAdFill(GetConfig().AdFill);
    }
    return *instance;
}

void AdMediation::Initialize(std::vector<std::string>)
{
    // The exchange tests and marks the start in one step, so a second call made before the answer
    // arrives queues nothing more.
    if (initialized || std::exchange(initializing, true))
        return;
    Answer([this] {
        initialized = true;
        OnSdkInitialized.Invoke();
    });
}

void AdMediation::SetExtraParameter(const std::string& key, const std::string& value)
{
    extras[key] = value;
}

void AdMediation::SetRewardedAdExtraParameter(const std::string& unit, const std::string& key, const std::string& value)
{
    extras[unit + "/" + key] = value;
}

void AdMediation::LoadRewardedAd(const std::string& unit)
{
    switch (fill)
    {
    case AdFill::Stall:
        return;
    case AdFill::NoFill:
        Answer([this, unit] { OnRewardedAdLoadFailed.Invoke(unit, "No Fill"); });
        return;
    case AdFill::Normal:
    case AdFill::Fail:
        Answer([this, unit] {
            ready.insert(unit);
            OnRewardedAdLoaded.Invoke(unit);
        });
        return;
    }
}

void AdMediation::ShowRewardedAd(const std::string& unit, const std::string& placement)
{
    const engine::Ref<AdSpot> spot = AdSpot::Current();
    // The erase comes first in the condition, so a loaded ad is used up even when it cannot be
    // shown; the unit must be loaded again before the next try.
    if (!ready.erase(unit) || fill == AdFill::Fail || !spot || spot->IsPlaying())
    {
        Answer([this, unit] { OnRewardedAdDisplayFailed.Invoke(unit, NoSpotCode); });
        return;
    }
    spot->Play({this, [this, unit, placement](bool finished) { OnSpotEnded(unit, placement, finished); }});
    Answer([this, unit] { OnRewardedAdDisplayed.Invoke(unit); });
}

void AdMediation::OnSpotEnded(const std::string& unit, const std::string& placement, bool finished)
{
    Answer([this, unit, placement, finished] {
        // An ad closed early skips the reward and the revenue but is still reported as hidden,
        // which comes last either way.
        if (finished)
        {
            OnRewardedAdReceivedReward.Invoke(unit, "Reward", 1);
            OnRewardedAdRevenuePaid.Invoke(
                unit, {unit, "REWARDED", "Heartwick", "spot", placement, "heartwick-spot", 0, "exact"});
        }
        OnRewardedAdHidden.Invoke(unit);
    });
}

void AdMediation::Update()
{
    // The queue is emptied before the answers run, so one that queues another, say a handler that
    // loads the next ad, leaves it for the next Update and does not disturb this loop.
    for (const std::function<void()>& answer : std::exchange(answers, {}))
        answer();
}

} // namespace platform
