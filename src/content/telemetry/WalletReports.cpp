/*
 * Passes changes of the player's resources and time blocks on to the telemetry by subscribing two
 * forwarding functions, which unpack a change into the arguments of the matching report.
 */
#include "content/telemetry/WalletReports.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"

#include <utility>

namespace heartwick
{
namespace
{

bool reportingWallet = false;

void ReportPlayerChange(const PlayerResources::PlayerChange& change)
{
    AnalyticsManager::OnResourceChange(change.Resource, change.ItemType, change.ItemSubtype, change.ItemId,
                                       change.Amount, change.Balance, change.UniverseId);
}

void ReportTimeBlocks(const TimeBlockChange& change)
{
    AnalyticsManager::OnTimeBlockUpdate(change.Free, change.Allocations, change.ChangedItem, change.Delta);
}

} // namespace

void ReportWalletChanges()
{
    // The exchange sets the flag and returns its old value: false on the first call, true
    // afterwards. Without it a second call would subscribe again and report changes twice.
    if (std::exchange(reportingWallet, true))
        return;
    PlayerResources::OnPlayerChange.AddListener(Static, &ReportPlayerChange);
    FreeTime::OnReported.AddListener(Static, &ReportTimeBlocks);
}

} // namespace heartwick
