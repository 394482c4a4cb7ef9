/*
 * Connects requests made elsewhere in the game to the store page and its promotions.
 * AnswerStoreRequests registers one small function per request, and each looks up the current
 * Store2 or Promotions when it is called, so a request made while that object does not exist is
 * dropped. The same call subscribes TakeCatalogue, which filters the product lists, moves them
 * into Store2's static members and refreshes prices. The filter uses SoldGrant, the same test that
 * decides what a paid product grants.
 */
#include "store/StoreAnswers.h"

#include "content/integration/StoreLists.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "presentation/navigation/StoreRequests.h"
#include "store/Store2.h"
#include "store/StoreUI.h"
#include "store/offers/Promotions.h"
#include "store/purchases/SoldGrant.h"

namespace heartwick
{
namespace
{

constexpr const char* OfferwallButtons[] = {
    "Content/Currency Content/Diamonds/Content/Dual Offer Wall Layout/Tapjoy/Button",
    "Content/Currency Content/Diamonds/Content/Offer Wall Layout/Offer Wall/Button",
};

// Set by the first registration and never cleared, so the answers stay in place for the whole run.
bool answering = false;

void Redraw()
{
    if (const Ref<Store2> store = Store2::Current())
        store->UpdateUI();
}

void TurnTo(StoreCategories category, int page)
{
    if (const Ref<Store2> store = Store2::Current())
        store->At<StoreUI>(".").SetCategoryAndTab(category, page);
}

void ScrollToBundle(const std::string& name, bool isValueBundle, const std::string& tab)
{
    if (const Ref<Store2> store = Store2::Current())
        store->ScrollToBundle(name, isValueBundle, tab);
}

void CheckEventPacks()
{
    if (const Ref<Store2> store = Store2::Current())
        store->CheckPESPacks();
}

// Only notes which tab to select; nothing on the page changes until the store loads.
void OpenAtGuideOffer()
{
    if (const Ref<Store2> store = Store2::Current())
        store->SelectTabOnLoad = Store2::StoreTab::TutorialTimeBlocks;
}

void BuySkipReset(int cost)
{
    if (const Ref<Store2> store = Store2::Current())
        store->PurchaseItem(PurchaseType::SkipReset, cost);
}

// Needs a running game as well as a store. A layout that lacks one of the two buttons is fine,
// because a path that finds nothing is skipped.
void EnableOfferwall(bool clickable)
{
    if (!GameState::currentState)
        return;
    if (const Ref<Store2> store = Store2::Current())
        for (const char* path : OfferwallButtons)
            if (const Ref<Button> button = store->Find<Button>(path))
                button->SetInteractable(clickable);
}

void OfferPromotions()
{
    if (const Ref<Promotions> promotions = Promotions::Current())
    {
        promotions->Launch();
        promotions->CheckShowPESPromo();
    }
}

void CheckForSale()
{
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->CheckForSale();
}

void ForgetEventButtons()
{
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->ForgetProcessedPES();
}

void BuildEventButtons()
{
    if (const Ref<Promotions> promotions = Promotions::Current())
        promotions->ProcessPESPopups();
}

// A pack that grants nothing is not offered: the page would sell it for money as a pack of "0".
void LeaveOutWhatGrantsNothing(std::vector<VantrelItem>& packs)
{
    // One context is taken for the whole list, so all packs are judged against the same state.
    const ItemContext context = VantrelIntegration::ItemContextNow();
    std::erase_if(packs, [&](const VantrelItem& pack) {
        const bool nothing = !SoldGrant(pack, context);
        if (nothing)
            Log::Warning("Left the product {} out of the store: it grants nothing.", pack.Id);
        return nothing;
    });
}

// The lists are moved out of the argument, so whoever holds it afterwards must not count on their
// contents. Filtering comes first, because the sale list is tested for emptiness below.
void TakeCatalogue(StoreLists& lists)
{
    LeaveOutWhatGrantsNothing(lists.Diamonds);
    LeaveOutWhatGrantsNothing(lists.SaleDiamonds);
    Store2::DefaultDiamondItems = std::move(lists.Diamonds);
    Store2::DefaultBundleItems = std::move(lists.Bundles);
    // With no sale packs left, the member holds no list at all instead of an empty one. Two sale
    // packs that both grant nothing are filtered to zero and end up this way too.
    Store2::SaleDiamondItems = lists.SaleDiamonds.empty() ? Store2::ItemList{} : std::move(lists.SaleDiamonds);
    Store2::SaleBundleItems = std::move(lists.SaleBundles);
    Store2::PesCurrencyItems = std::move(lists.EventCurrency);
    Store2::PesStoreBundleItem = std::move(lists.EventStoreBundle);
    Store2::DiamondBundlesOnSale = lists.DiamondsOnSale;

    // Prices are updated once every list is in place, and before the page is redrawn with them.
    Store2::UpdateLocalizedPrices();
    // Before the game is ready the page has nothing to show; it refreshes itself when it opens.
    if (GameState::UniverseReady.Value())
        Store2::Current()->UpdateUI();
}

} // namespace

void AnswerStoreRequests()
{
    // The exchange reads and sets the flag in one step. Without it a second call would subscribe
    // TakeCatalogue again, and its second run would work on lists already moved away.
    if (std::exchange(answering, true))
        return;
    StoreRequests::OfferPromotions.Answer(&OfferPromotions);
    StoreRequests::CheckForSale.Answer(&CheckForSale);
    StoreRequests::ForgetEventButtons.Answer(&ForgetEventButtons);
    StoreRequests::BuildEventButtons.Answer(&BuildEventButtons);
    StoreRequests::Redraw.Answer(&Redraw);
    StoreRequests::TurnTo.Answer(&TurnTo);
    StoreRequests::ScrollToBundle.Answer(&ScrollToBundle);
    StoreRequests::CheckEventPacks.Answer(&CheckEventPacks);
    StoreRequests::OpenAtGuideOffer.Answer(&OpenAtGuideOffer);
    StoreRequests::BuySkipReset.Answer(&BuySkipReset);
    StoreRequests::EnableOfferwall.Answer(&EnableOfferwall);
    VantrelIntegration::OnCatalogRead.AddListener(Static, &TakeCatalogue);
}

} // namespace heartwick
