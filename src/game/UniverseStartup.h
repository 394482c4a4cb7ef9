#pragma once

#include "core/Prelude.h"

// What every main scene needs of the registry before the game can start, which spans the packages and the panels of
// several features.
namespace heartwick::UniverseStartup
{

// Loads the tables on the first call. Every call then selects the universe, binds its icons and builds the scene's
// lists. Without the game data it goes no further and calls `onFailure`; it may be tried again.
AsyncTask Run(Callback<> onSuccess, Callback<> onFailure);

} // namespace heartwick::UniverseStartup
