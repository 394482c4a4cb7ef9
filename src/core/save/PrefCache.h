#pragma once

#include "core/save/PlayerPrefs.h"

// The save store's cache, by whole names, for export and import alone.
namespace heartwick::PlayerPrefs
{

// Every name that was read or written since the store was last emptied.
const PrefMap& Cached();
// Marks the name for the next save, unless it already holds this value.
void Put(const std::string& name, PrefValue value);

} // namespace heartwick::PlayerPrefs
