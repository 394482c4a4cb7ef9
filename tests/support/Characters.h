#pragma once

#include "core/data/GirlName.h"
#include "core/hub/Utilities.h"

namespace heartwick
{

// A character whom the game's rules don't name, by the name that the tables give him: Unknown until they are loaded.
inline GirlName CharacterNamed(std::string_view name)
{
    return Utilities::GetGirlFromString(name);
}

} // namespace heartwick
