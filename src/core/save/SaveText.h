#pragma once

#include "core/save/PlayerPrefs.h"

#include <optional>
#include <span>

// The text in which a whole save travels. Its plain form has one line for each value, and "::Prefix" lines that
// factor out the start of the names below them. Packed, it is "lzfc" and the Base64 of that, compressed with LZF.
namespace heartwick::SaveText
{

// `sections` are the prefixes to factor out; a name takes the first that fits.
std::string Write(const PrefMap& values, std::span<const std::string> sections);
// Longs and doubles come back as strings, which the store converts when they are read.
PrefMap Parse(std::string_view plain);

std::string Pack(std::string_view plain);
// Also takes the plain form in Base64 alone. Gives nothing for a damaged text.
std::optional<std::string> Unpack(std::string_view text);

} // namespace heartwick::SaveText
