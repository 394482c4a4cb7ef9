/*
 * Reads, writes and adapts the settings of the rewarded ads. Blank text or a JSON null gives the
 * built-in defaults.
 */
#include "content/backend/AdsConfig.h"

#include "content/backend/RecordJson.h"
#include "core/format/Text.h"

namespace heartwick
{
AdsConfig AdsConfig::Deserialize(std::string_view json)
{
    const Wire::Json parsed = Wire::Parse(json);
    if (Trim(json).empty() || parsed.is_null())
        return {};
    if (std::optional<AdsConfig> config = Wire::TryRead<AdsConfig>(parsed))
        return *config;
    throw std::invalid_argument("The ad configuration could not be read.");
}

std::string AdsConfig::Serialize() const
{
    return Wire::ToJson(*this);
}

std::string AdsConfig::GetFormattedSkipMessage() const
{
    // The amount is read at the call, so after AsPes the default text says 15 minutes, not 30.
    return Format(SkipMessage, SkipAmountInMin);
}

AdsConfig& AdsConfig::AsPes()
{
    // Changes this object in place; settings not named here keep their values.
    BoostGameSpeedInHours = 1;
    BoostMaxInHours = 4;
    SkipCooldownInHours = 1;
    SkipAmountInMin = 15;
    return *this;
}
} // namespace heartwick
