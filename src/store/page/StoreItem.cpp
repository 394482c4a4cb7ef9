/*
 * Keeps one shared list of the store items on show, taken when a page is reported, and looks a
 * tapped item up in it so that telemetry gets its position as well as its id. A page therefore has
 * to be reported before taps count.
 */
#include "store/page/StoreItem.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"

namespace heartwick
{

void StoreItem::Start()
{
    for (const Ref<Button>& button : GetNode().GetAllInChildren<Button>())
        button->OnClick.AddListener(this, &StoreItem::OnClicked);
}

void StoreItem::OnStoreItemsChanged(std::string_view pageId)
{
    // The search is depth first, which is the order in which the items are laid out.
    currentlyActiveItems = Scene::FindAll<StoreItem>();
    std::vector<std::string> ids;
    for (const Ref<StoreItem>& item : *currentlyActiveItems)
        ids.push_back(item->ItemId);
    AnalyticsManager::OnStorePageOpen(pageId, ids, Universe::CurrentUniverse().Id);
}

void StoreItem::OnClicked()
{
    if (!currentlyActiveItems)
    {
        Log::Error("This should be impossible!");
        return;
    }
    const auto& items = *currentlyActiveItems;
    // An item that appeared after the last report is not in the list and goes out with position
    // -1.
    const auto found = std::find(items.begin(), items.end(), this);
    AnalyticsManager::OnStoreItemClicked(ItemId, found == items.end() ? -1 : static_cast<int>(found - items.begin()));
}

} // namespace heartwick
