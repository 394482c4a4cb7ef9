#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{

// The names that make up one universe's game, and those of each of its characters.
namespace PesPrefKeys
{

// The 206 names of the game's own state, without a prefix.
const std::vector<std::string>& GameKeys();
// What follows "Girl" and a character's name in the names of his state.
const std::vector<std::string>& GirlSuffixes();

// The names of event `number` ("hw_pes" and the number before each): its game and, for each character named, his.
std::vector<std::string> ForEvent(int number, const std::vector<std::string>& characterNames);

} // namespace PesPrefKeys
} // namespace heartwick
