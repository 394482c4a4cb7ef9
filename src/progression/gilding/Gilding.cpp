#include "progression/gilding/Gilding.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"

namespace heartwick::Gilding
{

short Multiplier()
{
    return Universe::PES ? 16 : 8;
}

short Cost()
{
    return Universe::PES ? 3 : 10;
}

float SpeedFactor(bool gilded)
{
    const float boosts = GameState::currentState->TimeMultiplier.Value() * GameState::PurchasedMultiplier();
    return gilded ? boosts * Multiplier() : boosts;
}

} // namespace heartwick::Gilding
