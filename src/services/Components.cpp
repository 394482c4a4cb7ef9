#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterServices(Registry&) {}

} // namespace heartwick
