/*
 * Keeps one mutable settings object, built on the first call.
 */
#include "platform/Config.h"

namespace platform
{

Config& GetConfig()
{
    static Config config;
    return config;
}

} // namespace platform
