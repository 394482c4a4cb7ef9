#pragma once

#include "core/Prelude.h"
#include "presentation/navigation/StoreCategory.h"

namespace heartwick
{

// What the features below the store ask of it. The store answers with the scene's own store once the game has
// registered it, so a feature need not know the store, and a request without a store does nothing.
struct StoreRequests
{
    // What the store offers, or what the player can afford, changed: it redraws.
    static inline Event<> Redraw;
    // Turns to a category and a page of it.
    static inline Event<StoreCategories, int> TurnTo;
    // Scrolls to a bundle by name, in the tab of that name.
    static inline Event<const std::string&, bool, const std::string&> ScrollToBundle;
    // Offers the event's packs that the player has yet to buy.
    static inline Event<> CheckEventPacks;
    // The store opens next at the guide's offer of time blocks.
    static inline Event<> OpenAtGuideOffer;
    // Buys the skip of a reset at this price in diamonds.
    static inline Event<int> BuySkipReset;
    // The offerwall's buttons take taps, or stop taking them.
    static inline Event<bool> EnableOfferwall;
};

} // namespace heartwick
