#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Fetches a package through the game's manager, hands one of its sprites (empty if it lacks it) to `onLoaded` and
// releases the package. Without the package nothing is called.
AsyncTask LoadSpriteAsync(std::string assetBundleName, std::string assetName, Callback<SpritePtr> onLoaded);

} // namespace heartwick
