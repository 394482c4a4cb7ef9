#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

#include <functional>

namespace heartwick
{

// How the ads stand, for a screen that offers one.
struct AdState
{
    // The ad manager was made.
    bool Present = false;
    // It started the ad service.
    bool ServiceUp = false;
    // An ad is loaded and can be shown.
    bool AdReady = false;
};

// The offers of an ad that a screen puts before the player.
enum class AdOffer
{
    PhoneSkip,
    EventTaskSkip1,
    EventTaskSkip2,
};

// What a screen that offers an ad asks of the ads, which lie above it. The ads answer once the game has registered them
// (services/ads/AdOfferAnswers.cpp); an offer made while the scene has no ads' popup does nothing.
struct AdOffers
{
    static inline Request<AdState()> Current{"AdOffers::Current"};
    // Puts the ad of this offer before the player.
    static inline Request<void(AdOffer)> Offered{"AdOffers::Offered"};
};

} // namespace heartwick
