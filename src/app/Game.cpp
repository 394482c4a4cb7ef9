/*
 * Ties the engine, the component registry and the local back-end into one run.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "app/LocalBackend.h"
#include "core/hub/SceneLoader.h"
#include "engine/scene/Registry.h"
#include "platform/Config.h"

namespace heartwick
{

Game::Game() : runtime(FindFolders())
{
    if (platform::GetConfig().Verbose)
        Log::SetThreshold(Log::Level::Info);
    RegisterGame(Registry::Instance());
}

Game::~Game()
{
    // Runs before `runtime` is destroyed, so the back-end stops while the engine still exists.
    LocalBackend::Stop();
}

void Game::Begin()
{
    LocalBackend::Start();
    Scene::LoadNow(std::string(LaunchSceneName));
}

} // namespace heartwick
