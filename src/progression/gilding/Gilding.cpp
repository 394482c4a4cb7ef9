/*
 * Reads the gilding terms from Universe::Rules() on each call and joins them with the player's
 * boosts.
 */
#include "progression/gilding/Gilding.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"

namespace heartwick::Gilding
{

short Multiplier()
{
    return static_cast<short>(Universe::Rules().GildMultiplier);
}

short Cost()
{
    return static_cast<short>(Universe::Rules().GildCost);
}

float SpeedFactor(bool gilded)
{
    // Boosts of 2 and 3 give 6; gilded with a multiplier of 10 gives 60.
    const float boosts = GameState::currentState->TimeMultiplier.Value() * GameState::PurchasedMultiplier();
    return gilded ? boosts * Multiplier() : boosts;
}

} // namespace heartwick::Gilding
