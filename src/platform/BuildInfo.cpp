/*
 * Exposes values fixed at build time as string views.
 */
#include "platform/BuildInfo.h"

namespace platform
{

std::string_view ApplicationVersion()
{
    return HEARTWICK_VERSION;
}

std::string_view BuildHash()
{
    return HEARTWICK_BUILD_HASH;
}

std::string_view ShortBuildHash()
{
    constexpr std::size_t ShownLength = 7;
    // A hash shorter than this comes back whole, since substr clamps the length.
    return BuildHash().substr(0, ShownLength);
}

std::string_view DesktopId()
{
    return HEARTWICK_DESKTOP_ID;
}

} // namespace platform
