#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterTutorial(Registry&) {}

} // namespace heartwick
