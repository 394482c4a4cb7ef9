/*
 * Connects the back-end layer's ad offers to the ads, with one function that reports the current
 * state and one that opens the popup for an offer.
 */
#include "services/ads/AdOfferAnswers.h"

#include "content/backend/AdOffers.h"
#include "services/ads/AdManager.h"
#include "services/ads/Adwatch.h"

namespace heartwick
{
namespace
{

AdState CurrentState()
{
    // HasInstance is asked because Instance would make the manager on first use.
    return {.Present = AdManager::HasInstance(),
            .ServiceUp = AdManager::OnInitialized.Value(),
            .AdReady = AdManager::AdAvailable.Value()};
}

// This only opens the popup; the ad itself waits for its watch button.
void Show(AdOffer offer)
{
    switch (offer)
    {
    case AdOffer::PhoneSkip:
        return Adwatch::InitPhoneSkip();
    case AdOffer::EventTaskSkip1:
        return Adwatch::InitLTESkip1();
    case AdOffer::EventTaskSkip2:
        return Adwatch::InitLTESkip2();
    }
}

} // namespace

void AnswerAdOffers()
{
    AdOffers::Current.Answer(&CurrentState);
    AdOffers::Offered.Answer(&Show);
}

} // namespace heartwick
