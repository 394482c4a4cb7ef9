#pragma once

#include "core/Prelude.h"
#include "core/hub/Diamonds.h"

// The main scene's popups around a price in diamonds, or in the event's currency inside a parallel event.
namespace heartwick::PurchasePopups
{

// Asks the player to confirm the price, takes it, runs `onSuccess` and saves. Offers the store when he can't pay.
void Confirm(int price, Callback<> onSuccess, Utilities::PurchaseDetails details);

// Says how many are missing, and leads to the store's page of the currency.
void OfferDiamonds(int count, bool forceDiamonds = false);

// Closes the confirmation, and its description with it, so that the next offer starts without one.
void CloseConfirmation();

} // namespace heartwick::PurchasePopups
