/*
 * Formats a placement or an error as one line, such as "204 : No Fill" for an error.
 */
#include "platform/AdProvider.h"

#include <fmt/format.h>

namespace platform
{

std::string AdProviderPlacement::ToString() const
{
    return fmt::format("{} : {} : {}", placementName, rewardName, rewardAmount);
}

std::string AdProviderError::ToString() const
{
    return fmt::format("{} : {}", code, description);
}

} // namespace platform
