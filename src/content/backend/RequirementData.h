#pragma once

#include "content/backend/WireRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace heartwick
{

// The conditions under which a popup of the event record may show; each set flag names one test.
enum class HideEventRequirement : std::int32_t
{
    None = 0,
    CompletedLTE = 1,
    HasItem = 2,
    MinClientVersion = 4,
    MaxClientVersion = 8,
    OfferwallAvailable = 16,
    MinApiLevel = 32,
    MaxApiLevel = 64,
    OfferwallTapjoyAvailable = 256,
};

// One popup of the event record, and when it shows.
struct RequirementData
{
    // "events/" and the popup's name, for the entries shown one after another.
    std::string BundleWithHash;
    // The popup's package for the entries shown at once; it also counts how often the popup showed.
    std::optional<std::string> asset;
    std::int32_t hideEventRequirement = 0;
    std::int32_t MinVer = -1;
    std::int32_t MaxVer = -1;
    std::int32_t LteId = -1;
    std::int64_t ItemId = -1;
    std::int32_t MinApiLevel = -1;
    std::int32_t MaxApiLevel = -1;

    bool operator==(const RequirementData&) const = default;
    WIRE_FIELDS(WireRecord, BundleWithHash, asset, hideEventRequirement, MinVer, MaxVer, LteId, ItemId, MinApiLevel,
                MaxApiLevel)

    // The minor number of an application version of two to four parts, as 85 of "1.85.2"; -1 otherwise.
    static int ClientVersionOf(std::string_view version);
    static int GetClientVersion();
    bool IsClientVersionValid(HideEventRequirement flag, int clientVersion) const;
    bool IsClientVersionValid(HideEventRequirement flag) const
    {
        return IsClientVersionValid(flag, GetClientVersion());
    }
    bool IsApiLevelValid(HideEventRequirement flag, int apiLevel) const;
};

} // namespace heartwick
