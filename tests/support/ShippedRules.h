#pragma once

#include "core/data/TableLoaders.h"
#include "engine/storage/Package.h"

#include <filesystem>

namespace heartwick
{

// Reads the rules of the main game and of the events from the built tables, for a test that doesn't start the game.
inline void ReadShippedRules()
{
    namespace fs = std::filesystem;
    const fs::path universe =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content/shipped/Android/universe";
    for (const fs::directory_entry& entry : fs::directory_iterator(universe))
        if (entry.path().filename().string().starts_with("gamedata_"))
            if (const PackagePtr package = Package::Open(entry.path()))
                TableLoaders::ReadUniverseRules(ReadTable(package->LoadText("UniverseRules").value_or("")),
                                                Universe::MainRules, Universe::EventRules);
}

} // namespace heartwick
