#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterCore(Registry&) {}

} // namespace heartwick
