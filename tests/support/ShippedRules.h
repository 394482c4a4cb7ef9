#pragma once

#include "core/data/TableLoaders.h"
#include "engine/storage/Package.h"

#include <filesystem>

namespace heartwick
{

// The built game-data package, for a test that doesn't start the game.
inline PackagePtr ShippedGameData()
{
    namespace fs = std::filesystem;
    const fs::path universe =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/shipped/Android/universe";
    for (const fs::directory_entry& entry : fs::directory_iterator(universe))
        if (entry.path().filename().string().starts_with("gamedata_"))
            return Package::Open(entry.path());
    return nullptr;
}

// Reads the rules of the main game and of the events from the built tables.
inline void ReadShippedRules()
{
    if (const PackagePtr package = ShippedGameData())
        TableLoaders::ReadUniverseRules(ReadTable(package->LoadText("UniverseRules").value_or("")), Universe::MainRules,
                                        Universe::EventRules);
}

// Gives the characters whom only the built tables name their places, so that their saved names are known before a
// game starts.
inline void EnrolShippedCharacters()
{
    if (const PackagePtr package = ShippedGameData())
        TableLoaders::EnrolCharacters(*package);
}

} // namespace heartwick
