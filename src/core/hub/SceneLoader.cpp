#include "core/hub/SceneLoader.h"

#include "core/hub/GameState.h"
#include "romance/character/Girl.h"

namespace heartwick
{

void SceneLoader::Load()
{
    if (const Ref<GameState> hub = GameState::currentState)
    {
        hub->ForceSave();
        hub->PrepareReset();
        Girl::Reset(false);
    }
    Scene::Load(SceneName);
}

} // namespace heartwick
