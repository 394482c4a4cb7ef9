#include "content/backend/VantrelClient.h"
#include "content/integration/StoreLists.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "romance/character/Girl.h"
#include "store/Store2.h"

namespace heartwick::VantrelIntegration
{
namespace
{
constexpr const char* ProductPrefix = "ca.quillmere.heartwick.";

void OnCatalog(const GetCatalogResponse& reply)
{
    if (reply.Error)
        return;

    StoreLists lists = StoreLists::From(reply.Catalog, Platform);
    Store2::DefaultDiamondItems = std::move(lists.Diamonds);
    Store2::DefaultBundleItems = std::move(lists.Bundles);
    Store2::SaleDiamondItems = lists.SaleDiamonds.empty() ? Store2::ItemList{} : std::move(lists.SaleDiamonds);
    Store2::SaleBundleItems = std::move(lists.SaleBundles);
    Store2::PesCurrencyItems = std::move(lists.EventCurrency);
    Store2::PesStoreBundleItem = std::move(lists.EventStoreBundle);
    Store2::DiamondBundlesOnSale = lists.DiamondsOnSale;

    Store2::UpdateLocalizedPrices();
    // Before the game is ready the page has nothing to show; it refreshes itself when it opens.
    if (GameState::UniverseReady.Value())
        GameState::GetStore()->UpdateUI();
}
} // namespace

void UpdateCatalogData()
{
    if (GameState::UniverseReady.Value())
        for (const Ref<Girl>& girl : Girl::ActiveGirls)
            if (girl)
                girl->CheckStoreButton();

    VantrelClient::Instance().GetFilteredCatalog({{VantrelClient::VantrelId}, ProductPrefix + Platform},
                                                 {Static, &OnCatalog});
}
} // namespace heartwick::VantrelIntegration
