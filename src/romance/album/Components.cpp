#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterAlbum(Registry&) {}

} // namespace heartwick
