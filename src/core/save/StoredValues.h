#pragma once

#include "core/save/PlayerPrefs.h"

#include <optional>

// How the save store's values sit in the engine's key-value store, which knows only ints, floats and texts.
// A name is stored under its Base64. A long is two ints, the high half under that key and an "h"; a double is a text.
namespace heartwick::StoredValues
{

// Gives an int, a float, a string or, where both halves are there, a long.
std::optional<PrefValue> Read(std::string_view name);
void Write(std::string_view name, const PrefValue& value);
void Delete(std::string_view name);
PrefMap ReadAll();
// Spares the window's settings, which the engine keeps in the same store.
void DeleteAll();

// With 15 significant digits.
std::string DoubleText(double value);

} // namespace heartwick::StoredValues
