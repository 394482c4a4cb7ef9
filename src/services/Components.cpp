#include "engine/scene/Registry.h"
#include "services/mobile/DeeplinkManager.h"
#include "services/mobile/PlatformSpecificActive.h"
#include "services/toasts/Notifications.h"

namespace heartwick
{

void RegisterServices(Registry& registry)
{
    registry.Add<Notifications>("Notifications").Action("DoAchievement", &Notifications::DoAchievement);
    registry.Add<DeeplinkManager>("DeeplinkManager");
    registry.Add<PlatformSpecificActive>("PlatformSpecificActive");
}

} // namespace heartwick
