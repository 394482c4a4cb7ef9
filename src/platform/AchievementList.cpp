/*
 * Rebuilds the list on each Show: the old rows are destroyed, one row per listing is made from the
 * prefab, and the node is activated last, when the rows are in place.
 */
#include "platform/AchievementList.h"

#include "engine/ui/Label.h"

#include <algorithm>

namespace platform
{

void AchievementList::Show(const std::vector<GamesServices::AchievementListing>& listings,
                           const std::vector<std::string>& completed)
{
    engine::Node& list = At("Dialog/Scroll View/Content Panel");
    for (const auto& row : list.Children())
        row->DestroyNow();
    for (const auto& [id, title] : listings)
    {
        engine::Node& row = rowPrefab.Instantiate(list);
        row.SetName(id);
        row.At<engine::Label>("Text").SetText(title);
        row.At("Check").SetActive(std::ranges::count(completed, id) > 0);
    }
    GetNode().SetActive(true);
}

} // namespace platform
