#pragma once

#include "engine/app/Runtime.h"

#include <filesystem>

namespace heartwick
{

// Whether two folders, given in full and with their links resolved, are one or one lies within the other.
bool FoldersOverlap(const std::filesystem::path& one, const std::filesystem::path& other);

// The save's folder that the settings name, or the default one, which it puts in the settings. Throws, with a message
// for the player, when there is none to name, or when it and the game's own files would lie one within the other, so
// that removing or installing the game again would take the save with it. Writes nothing.
std::filesystem::path ChooseDataFolder();

// The folders that the settings name, or the default ones. Throws, with a message for the player, when the save's
// folder can't be chosen, or when the content or any file that the game reads from its assets is missing.
engine::Runtime::Folders FindFolders();

} // namespace heartwick
