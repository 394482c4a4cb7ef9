/*
 * Loads one sprite in a coroutine, which owns its copies of the names while it waits for the
 * package.
 */
#include "content/packages/SpriteFromPackage.h"

#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"

namespace heartwick
{

AsyncTask LoadSpriteAsync(std::string assetBundleName, std::string assetName, Callback<SpritePtr> onLoaded)
{
    const PackagePtr package = co_await GameState::AssetManager->GetBundleAsync(assetBundleName, false);
    if (!package)
        co_return;
    const SpritePtr sprite = package->LoadSprite(assetName);
    // Released before the callback, so whatever that does cannot hold up the release.
    GameState::AssetManager->UnloadBundle(package);
    onLoaded(sprite);
}

} // namespace heartwick
