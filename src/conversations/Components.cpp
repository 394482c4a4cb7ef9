#include "conversations/phone/Cellphone.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterConversations(Registry& registry)
{
    registry.Add<Cellphone>("Cellphone");
}

} // namespace heartwick
