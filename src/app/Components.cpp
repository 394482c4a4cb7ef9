#include "app/Components.h"

namespace heartwick
{

void RegisterGame(engine::Registry& registry)
{
    RegisterCore(registry);
    RegisterContent(registry);
    RegisterPresentation(registry);
    RegisterProgression(registry);
    RegisterRomance(registry);
    RegisterAlbum(registry);
    RegisterConversations(registry);
    RegisterStore(registry);
    RegisterServices(registry);
    RegisterTutorial(registry);
    RegisterDevmenu(registry);
}

} // namespace heartwick
