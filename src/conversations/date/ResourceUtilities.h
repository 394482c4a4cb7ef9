#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

namespace heartwick
{

class LoadingScreen;

// The date scene's loads, each reported to the loading screen. A task gives its result through the holder that it
// is handed, which stays empty when the load failed.
namespace ResourceUtilities
{

template <class T>
using Result = std::shared_ptr<T>;

// Downloads the package without asking the player.
AsyncTask LoadAssetBundle(std::string name, Result<PackagePtr> result);
AsyncTask LoadText(PackagePtr bundle, Ref<LoadingScreen> loadingScreen, std::string name,
                   Result<std::optional<std::string>> result);
AsyncTask LoadTexture(PackagePtr bundle, Ref<LoadingScreen> loadingScreen, std::string name, Result<SpritePtr> result);
void Release(const PackagePtr& bundle);

} // namespace ResourceUtilities

} // namespace heartwick
