/*
 * Loads and releases the picture packages that the activity panels share, and builds sprite names
 * from a stem and a frame.
 */
#include "progression/activities/Activity.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/events/PesManager.h"
#include "presentation/navigation/BackButtonController.h"
#include "presentation/sound/Audio.h"

namespace heartwick::Activity
{

Pictures::~Pictures()
{
    // The asset manager may already be gone when this object is destroyed.
    if (!GameState::AssetManager)
        return;
    GameState::AssetManager->UnloadBundle(avatars);
    GameState::AssetManager->UnloadBundle(eventData);
}

AsyncTask Pictures::Load()
{
    avatars = co_await GameState::AssetManager->GetBundleAsync("images/avatars", true);
    // IsLoaded() turns true before this second package arrives, and until then, or without an
    // event, Busy draws from avatars.
    if (avatars && Universe::PES && PesManager::ActivePES)
        eventData = co_await GameState::AssetManager->GetBundleAsync(PesManager::ActivePES->DataAssetBundleName, true);
}

SpritePtr Pictures::Idle(int frame) const
{
    // Frame 1 gives "AVATAR_idle01". The avatars must be loaded, as the pointer is used without a
    // test.
    return avatars->LoadSprite(fmt::format("AVATAR_idle{:02}", frame));
}

SpritePtr Pictures::Busy(std::string_view stem, int frame) const
{
    return (eventData ? eventData : avatars)->LoadSprite(fmt::format("{}{:02}", stem, frame));
}

void Celebrate(Node& row)
{
    row.At<ParticleSystem>("Unlock System").Play();
    Audio::Current()->PlayOnce(AudioFile::GirlUnlock);
}

void LeavePanel()
{
    GameState::currentState->Get<BackButtonController>()->Pop(true);
}

} // namespace heartwick::Activity
