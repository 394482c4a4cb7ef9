/*
 * Tests a client version or an API level against the limits of one popup. Callers pass one flag at
 * a time; limits are inclusive.
 */
#include "content/backend/RequirementData.h"

#include "core/Prelude.h"
#include "platform/BuildInfo.h"

namespace heartwick
{

int RequirementData::ClientVersionOf(std::string_view version)
{
    constexpr std::size_t FewestParts = 2;
    constexpr std::size_t MostParts = 4;
    const std::vector<std::string> parts = Split(version, '.');
    if (parts.size() < FewestParts || parts.size() > MostParts)
        return -1;
    // Every part is checked, though only the second is used: "1.85b" and "1..2" both give -1.
    for (const std::string& part : parts)
        if (part.empty() || !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; }))
            return -1;
    return ParseNumber<int>(parts[1]).value_or(-1);
}

int RequirementData::GetClientVersion()
{
    return ClientVersionOf(platform::ApplicationVersion());
}

// An unknown version, -1, fails both tests. An unset MaxVer of -1 also fails every version, while
// an unset MinVer passes them all.
bool RequirementData::IsClientVersionValid(HideEventRequirement flag, int clientVersion) const
{
    if (clientVersion < 0)
        return false;
    if (flag == HideEventRequirement::MaxClientVersion)
        return MaxVer >= clientVersion;
    if (flag == HideEventRequirement::MinClientVersion)
        return clientVersion >= MinVer;
    return false;
}

// Any other flag, or several combined, gives false.
bool RequirementData::IsApiLevelValid(HideEventRequirement flag, int apiLevel) const
{
    if (flag == HideEventRequirement::MaxApiLevel)
        return MaxApiLevel >= apiLevel;
    if (flag == HideEventRequirement::MinApiLevel)
        return apiLevel >= MinApiLevel;
    return false;
}

} // namespace heartwick
