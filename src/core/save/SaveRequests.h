#pragma once

#include "core/values/Request.h"

#include <string>
#include <utility>
#include <vector>

namespace heartwick
{

// What the save asks of the game above core, which answers once it has registered its components.
struct SaveRequests
{
    // Each courted character's id and name in the table of the current universe, in the table's order. The names are
    // the stems of the characters' saved names (romance/SaveAnswers.cpp).
    static inline Request<std::vector<std::pair<int, std::string>>()> CharacterNames{"SaveRequests::CharacterNames"};
    // Takes the running game down, so that nothing it writes on its way out mixes into a save that replaces it, and
    // nothing of the main scene outlives it when another scene is loaded (game/SaveAnswers.cpp).
    static inline Request<void()> TakeDownGame{"SaveRequests::TakeDownGame"};
};

} // namespace heartwick
