#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"
#include "presentation/navigation/StoreCategory.h"

namespace heartwick
{

// What the features below the store ask of it. The store answers with the scene's own store and promotions once the
// game has registered it (store/StoreAnswers.cpp), so a feature need not know the store, and a request without a
// store does nothing.
struct StoreRequests
{
    // A panel opened, a new chance for what the store promotes: the sale, the event popups, an event's offer.
    static inline Request<void()> OfferPromotions{"StoreRequests::OfferPromotions"};
    // Shows the sale's marks once the player may see them, if a sale is on.
    static inline Request<void()> CheckForSale{"StoreRequests::CheckForSale"};
    // The parallel events are loading anew, so the popups and buttons built for the old ones are built again.
    static inline Request<void()> ForgetEventButtons{"StoreRequests::ForgetEventButtons"};
    // The parallel events have loaded: their popups and buttons are built, if promotions have launched.
    static inline Request<void()> BuildEventButtons{"StoreRequests::BuildEventButtons"};

    // What the store offers, or what the player can afford, changed: it redraws.
    static inline Request<void()> Redraw{"StoreRequests::Redraw"};
    // Turns to a category and a page of it.
    static inline Request<void(StoreCategories, int)> TurnTo{"StoreRequests::TurnTo"};
    // Scrolls to a bundle by name, in the tab of that name.
    static inline Request<void(const std::string&, bool, const std::string&)> ScrollToBundle{
        "StoreRequests::ScrollToBundle"};
    // Offers the event's packs that the player has yet to buy.
    static inline Request<void()> CheckEventPacks{"StoreRequests::CheckEventPacks"};
    // The store opens next at the guide's offer of time blocks.
    static inline Request<void()> OpenAtGuideOffer{"StoreRequests::OpenAtGuideOffer"};
    // Buys the skip of a reset at this price in diamonds.
    static inline Request<void(int)> BuySkipReset{"StoreRequests::BuySkipReset"};
    // The offerwall's buttons take taps, or stop taking them.
    static inline Request<void(bool)> EnableOfferwall{"StoreRequests::EnableOfferwall"};
};

} // namespace heartwick
