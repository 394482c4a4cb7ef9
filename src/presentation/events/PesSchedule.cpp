/*
 * Compares the loaded parallel events with a schedule, and keeps the built-in murder mystery in
 * that schedule. Saved times pass through SavedDate before they are compared with the server's
 * clock.
 */
#include "presentation/events/PesSchedule.h"

#include "core/time/SavedDate.h"
#include "presentation/events/PesManager.h"

namespace heartwick::PesSchedule
{

bool IsUnchanged(const std::vector<std::shared_ptr<PesManager>>& loaded, const std::vector<PESData>& schedule)
{
    if (loaded.size() != schedule.size())
        return false;
    // An empty slot counts as a change, and so do the same events in another order.
    for (std::size_t i = 0; i < loaded.size(); ++i)
        if (!loaded[i] || loaded[i]->Entry != schedule[i])
            return false;
    return true;
}

void MaybeAddMurderMystery(std::vector<PESData>& schedule, std::int64_t pes1Start, DateTime serverNow,
                           TimeSpan duration)
{
    if (pes1Start == 0)
        return;
    const DateTime start = SavedDate::FromBinary(pes1Start);
    const DateTime end = start + duration;
    const auto found = std::ranges::find_if(
        schedule, [](const PESData& entry) { return entry.AssetBundle.find("murder") != std::string::npos; });
    if (found != schedule.end())
    {
        // An entry that has not ended yet keeps its times, and either way no second one is added.
        if (SavedDate::FromBinary(found->EndOfPES) < serverNow)
        {
            found->StartOfPES = pes1Start;
            found->AssetBundle = MurderMysteryBundle;
            found->EndOfPES = SavedDate::ToBinary(end);
        }
        return;
    }
    // With a duration of 14 days, a start 10 days ago gives an entry that ends in 4 days and whose
    // starter ends in 3. A start 15 days ago is already over and adds nothing.
    if (end > serverNow)
        schedule.push_back({.EndOfPES = SavedDate::ToBinary(end),
                            .StartOfPES = pes1Start,
                            .EndOfStarter = SavedDate::ToBinary(end - TimeSpan::FromHours(24)),
                            .AssetBundle = MurderMysteryBundle});
}

} // namespace heartwick::PesSchedule
