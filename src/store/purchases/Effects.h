#pragma once

#include "content/integration/ItemGrant.h"
#include "core/data/GirlName.h"

#include <string_view>

// The pieces that purchases for diamonds and for real money are both made of.
namespace heartwick
{

// 1 while the time-lord bundle's skip waits to be used.
inline constexpr std::string_view PendingTimelordKey = "PendingTimelord";

void AddPermanentBoost(int boostBit);
void ThankPlayer(bool eventParticles = false);

// Brings a character whom the player has just come to own into the game, with his pin-ups and outfits.
void WelcomeCharacter(GirlName girl);

} // namespace heartwick
