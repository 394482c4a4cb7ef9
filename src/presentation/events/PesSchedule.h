#pragma once

#include "content/backend/PESData.h"
#include "core/Prelude.h"

#include <memory>
#include <vector>

namespace heartwick
{

class PesManager;

// The rules by which the schedule of parallel events is kept; the loader applies them.
namespace PesSchedule
{

inline constexpr const char* MurderMysteryBundle = "universe/pes/murder_mystery";
inline constexpr double MurderMysteryDays = 14;

// The loaded events stand for the schedule when each has the same package, at the same place, with the same times.
bool IsUnchanged(const std::vector<std::shared_ptr<PesManager>>& loaded, const std::vector<PESData>& schedule);

// Puts the built-in event into the schedule, or renews its entry once that has ended. `pes1Start` is its saved start.
void MaybeAddMurderMystery(std::vector<PESData>& schedule, std::int64_t pes1Start, DateTime serverNow,
                           TimeSpan duration);

} // namespace PesSchedule
} // namespace heartwick
