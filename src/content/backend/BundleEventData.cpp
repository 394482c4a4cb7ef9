/*
 * Brings older event schedules into the list form and builds trial schedules whose events start
 * seconds after the call.
 */
#include "content/backend/BundleEventData.h"

#include "core/time/SavedDate.h"

namespace heartwick
{

void BundleEventData::Validate()
{
    // A list that is present wins, even an empty one, and the single event then stays where it is.
    // A second call changes nothing.
    if (PESData && !EventData)
    {
        EventData = std::vector<heartwick::PESData>{*PESData};
        PESData.reset();
    }
}

std::shared_ptr<BundleEventData> BundleEventData::WithDebugPES(const std::string& pesAssetBundle1,
                                                               const std::string& pesAssetBundle2) const
{
    // One reading of the clock serves both events. The first starts after 10 seconds and ends
    // after 4 days, its starter after 3; the second takes 15 seconds, 3 days and 2.
    const DateTime now = Clock::UtcNow();
    const auto entry = [now](const std::string& bundle, double startSeconds, double endDays, double starterDays) {
        return heartwick::PESData{.EndOfPES = SavedDate::ToBinary(now.AddDays(endDays)),
                                  .StartOfPES = SavedDate::ToBinary(now.AddSeconds(startSeconds)),
                                  .EndOfStarter = SavedDate::ToBinary(now.AddDays(starterDays)),
                                  .AssetBundle = bundle};
    };
    auto record = std::make_shared<BundleEventData>();
    record->Popups = Popups;
    record->SaleData = SaleData;
    record->EventData = std::vector{entry(pesAssetBundle1, 10, 4, 3)};
    if (!pesAssetBundle2.empty())
        record->EventData->push_back(entry(pesAssetBundle2, 15, 3, 2));
    return record;
}

} // namespace heartwick
