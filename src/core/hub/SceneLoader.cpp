/*
 * Saves first and takes the game down second, both only with a hub, then loads the named scene.
 */
#include "core/hub/SceneLoader.h"

#include "core/hub/GameState.h"
#include "core/save/SaveRequests.h"

namespace heartwick
{

void SceneLoader::Load()
{
    if (const Ref<GameState> hub = GameState::currentState)
    {
        hub->ForceSave();
        SaveRequests::TakeDownGame();
    }
    Scene::Load(SceneName);
}

} // namespace heartwick
