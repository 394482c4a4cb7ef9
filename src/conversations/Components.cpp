#include "core/Prelude.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterConversations(Registry&) {}

} // namespace heartwick
