#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterContent(Registry&) {}

} // namespace heartwick
