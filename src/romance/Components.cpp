#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterRomance(Registry&) {}

} // namespace heartwick
