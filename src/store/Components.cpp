#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterStore(Registry&) {}

} // namespace heartwick
