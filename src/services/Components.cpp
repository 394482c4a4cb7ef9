#include "engine/scene/Registry.h"
#include "services/mobile/DeeplinkManager.h"
#include "services/mobile/PlatformSpecificActive.h"

namespace heartwick
{

void RegisterServices(Registry& registry)
{
    registry.Add<DeeplinkManager>("DeeplinkManager");
    registry.Add<PlatformSpecificActive>("PlatformSpecificActive");
}

} // namespace heartwick
