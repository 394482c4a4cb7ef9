#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterPresentation(Registry&) {}

} // namespace heartwick
