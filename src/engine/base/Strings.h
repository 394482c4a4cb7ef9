#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. None of them looks at the system's locale.
namespace engine
{

// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != text.npos;
}

// These know the letters of every script; invalid UTF-8 is treated as ASCII.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The text as UTF-16 code units, a letter beyond the first plane as two; each byte that starts no letter counts as
// the replacement character.
std::vector<std::uint16_t> ToUtf16Units(std::string_view text);

// Reads the whole text, allowing blanks around it and a leading "+". Empty when it is no number or out of range.
// T is int16_t, int32_t, uint32_t, int64_t, uint64_t, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

std::string ToBase64(std::string_view bytes);
// Accepts the standard alphabet with its "=" fill, and ignores white space.
std::optional<std::string> FromBase64(std::string_view text);

// A random version 4 UUID, in lower case with its dashes. It is not drawn from Random, which can be seeded.
std::string RandomUuid();

} // namespace engine
