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

} // namespace platform
