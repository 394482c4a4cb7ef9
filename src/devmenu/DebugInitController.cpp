#include "devmenu/DebugInitController.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "core/hub/GameState.h"

namespace heartwick
{

void DebugInitController::InitDebug()
{
    const Ref<GameState> state = GameState::currentState;
    if (!state || state->Find("Popups/Debug"))
        return;
    const Ref<DebugInitController> init = state->Find<DebugInitController>("Popups/Debug Init");
    if (!init || !init->debugPrefab)
        return Log::Error("The developer menu has no prefab");
    Node& menu = init->debugPrefab.Instantiate(state->At("Popups"));
    menu.SetAsLastSibling();
    menu.SetName("Debug");
}

} // namespace heartwick
