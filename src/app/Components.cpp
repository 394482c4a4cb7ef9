/*
 * Passes one registry to each part of the game in turn, then checks the requests.
 */
#include "app/Components.h"

#include "core/values/Request.h"

namespace heartwick
{

void RegisterGame(engine::Registry& registry)
{
    RegisterHub(registry);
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
    // Must stay last, or answers registered after it would count as missing.
    Requests::CheckAnswered();
}

} // namespace heartwick
