#pragma once

#include "content/backend/WireRecord.h"

#include <cstdint>
#include <string>

namespace heartwick
{

// One parallel event of the schedule. A time of 0 keeps the one that the event's own package gives; the others are
// saved dates, ticks with a zone mark.
struct PESData
{
    std::int64_t EndOfPES = 0;
    std::int64_t StartOfPES = 0;
    std::int64_t EndOfStarter = 0;
    // The event's root package, such as "universe/pes/murder_mystery".
    std::string AssetBundle;

    bool operator==(const PESData&) const = default;
    WIRE_FIELDS(WireRecord, EndOfPES, StartOfPES, EndOfStarter, AssetBundle)
};

} // namespace heartwick
