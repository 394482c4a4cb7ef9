#pragma once

#include "core/Prelude.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{

class LoadingScreen;
class SceneDescription;

// Builds the art of a setting from its package, reporting to the loading screen. Loaders hold no state; the scene
// names one by its name.
using ResourceLoader = AsyncTask (*)(Ref<SceneDescription> description, Ref<LoadingScreen> loadingScreen);

namespace ResourceLoaders
{

// New skeletons from the package: for each skeleton graphic in the setting, in order, three dependencies: the
// skeleton, its atlas and the atlas's picture.
AsyncTask SpineResourceLoader(Ref<SceneDescription> description, Ref<LoadingScreen> loadingScreen);
// New pictures for the skeleton that the setting's graphic already shows: one a page of its atlas, in order.
AsyncTask SpineTextureResourceLoader(Ref<SceneDescription> description, Ref<LoadingScreen> loadingScreen);

// Gives the pages of the graphic's atlas their new pictures, in order, and builds it anew; false, logged, when the
// number of pictures is not the number of pages.
bool SwapTextures(SkeletonGraphic& graphic, const std::vector<SpritePtr>& textures);

// None for a name that no loader has.
ResourceLoader Find(std::string_view name);

} // namespace ResourceLoaders

} // namespace heartwick
