#include "devmenu/DevelopmentBuildOnly.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "platform/Device.h"

namespace heartwick
{

void DevelopmentBuildOnly::Awake()
{
#ifdef NDEBUG
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    // Which build runs is for the log file; the terminal is kept for real problems.
    Log::Info("Platform: {0}  {1}", platform::Device::OperatingSystemFamily, debugBuild ? "True" : "False");
    if (shouldDestroy)
        GetNode().Destroy();
}

} // namespace heartwick
