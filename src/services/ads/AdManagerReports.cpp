// What the ad manager tells telemetry and the attribution services: each view, its count, and the provider's
// impressions.

#include "content/backend/VantrelClient.h"
#include "content/telemetry/AnalyticsManager.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"
#include "platform/MarketingServices.h"
#include "progression/events/TaskManager.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdNames.h"
#include "services/attribution/EventForwarders.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
using enum AdManager::AdType;

// Narrows a view down to what was on offer at the time of the report: the current girl, the event
// task or the queued phone message. The result is nullopt when that thing is gone or the kind has
// none, and ReportView then sends an empty string.
std::optional<std::string> PlacementDetail(AdManager::AdType type)
{
    switch (type)
    {
    case Skip30Minutes:
    case Add2xBoost:
    case TotalMoneyIncrease:
        if (Girls::CurrentGirl)
            return Girls::CurrentGirl->GetAnalyticsId();
        return std::nullopt;
    case SkipLTE1:
    case SkipLTE2:
        // The two event kinds differ only in the task slot, 1 or 2; a task id of 57 gives
        // "task_57".
        if (const Ref<TaskManager> tasks = TaskManager::Current())
            return fmt::format("task_{}", tasks->GetTaskId(type == SkipLTE1 ? 1 : 2));
        return std::nullopt;
    case PhoneFlingsSkip:
        // Both the queued message and its girl can be null, so both are tested before their ids
        // are read. Girl 3 with message 12 gives "cellphone_girl_3 message_12".
        if (const PhoneModel::PhoneMessage* next = Cellphone::NextQueuedMessage; next && next->Girl)
            return fmt::format("cellphone_girl_{} message_{}", next->Girl->Id, next->Id);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

void AdManager::ReportView(AdType adType)
{
    const AdNames names = NamesOf(adType);
    const std::optional<std::string> detail = PlacementDetail(adType);
    AnalyticsManager::OnAdView(NameOf(adType), names.ContextOfOffer, detail.value_or(""),
                               Universe::CurrentUniverse().Id);
}

// The attribution service hears of every view, of the fifth once more, and of the ad that was started last.
void AdManager::CountView()
{
    const platform::Config& settings = platform::GetConfig();
    AdjustEventManager::QueueEvent("adjust." + settings.AdViewToken);
    // The stored number leaves out the view being counted, so 4 means that this is the fifth: the
    // extra event goes out on the step from 4 to 5.
    const int views = PlayerPrefs::GetInt(AdViewsKey, 0);
    if (views == 4)
        AdjustEventManager::QueueEvent("adjust." + settings.FifthAdViewToken);
    PlayerPrefs::SetInt(AdViewsKey, views + 1);
    // The count tells which view is the fifth, so a crash must not lose a watched ad from it.
    GameState::QueueSave();
    // No kind is passed in, so "ad_end" is built from the lastAdType member, whereas ReportView
    // uses the kind it is handed.
    const AdNames last = NamesOf(lastAdType);
    AdjustEventManager::QueueEvent("ad_end", {}, AdEvent(NameOf(lastAdType), last.ContextOfOffer, last.Reward));
    VantrelClient::Instance().AddApiCount("AndroidAd");
}

// Sends one impression to two services: the full record as "ad_revenue", and a short one under
// other names as "ad_impression". With analytics disabled neither is sent and nothing is logged.
void AdManager::OnImpressionData(const platform::AdProviderImpressionData& data)
{
    if (PrivacySettings::AnalyticsDisabled)
        return;
    EventParams parameters;
    // An empty value leaves its key out instead of sending a blank. Optional strings are turned
    // into "" first so that they take the same path.
    const auto add = [&parameters](const char* name, const std::string& value) {
        if (!value.empty())
            parameters[name] = value;
    };
    add("auctionId", data.auctionId.value_or(""));
    add("adUnit", data.adUnit);
    add("country", data.country);
    add("ab", data.abTestActive);
    add("segmentName", data.segmentName);
    add("placement", data.placement);
    add("adNetwork", data.adNetwork);
    add("instanceName", data.instanceName.value_or(""));
    add("instanceId", data.instanceId);
    // Optional numbers are tested for presence, not for their value, so a revenue of 0 is still
    // sent.
    if (data.revenue)
        add("revenue", fmt::format("{}", *data.revenue));
    add("precision", data.precision);
    if (data.lifetimeRevenue)
        add("lifetimeRevenue", fmt::format("{}", *data.lifetimeRevenue));
    add("encryptedCPM", data.encryptedCPM);
    if (data.conversionValue)
        add("conversionValue", std::to_string(*data.conversionValue));
    Log::Info("[AdManager] OnImpressionData {}", data.allData);
    FacebookEventManager::QueueEvent("ad_revenue", {}, parameters);

    std::vector<std::pair<std::string, std::string>> impression = {{"ad_platform", "AppLovin"}};
    // The names shift here: adUnit goes out as the format, and instanceName as the unit's name.
    for (const auto& [name, value] :
         {std::pair{"ad_source", data.adNetwork}, std::pair{"ad_unit_name", data.instanceName.value_or("")},
          std::pair{"ad_format", data.adUnit}})
        if (!value.empty())
            impression.emplace_back(name, value);
    // The currency goes with each impression that gets this far, the value only when there is a
    // revenue, which is passed on without conversion.
    impression.emplace_back("currency", "USD");
    if (data.revenue)
        impression.emplace_back("value", fmt::format("{}", *data.revenue));
    platform::Marketing::Push::LogEvent("ad_impression", impression);
}

} // namespace heartwick
