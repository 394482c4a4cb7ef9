#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterProgression(Registry&) {}

} // namespace heartwick
