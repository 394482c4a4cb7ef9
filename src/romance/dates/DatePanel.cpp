/*
 * Builds the date list from a picture package and keeps its entries up to date. Init waits for the
 * package, shares the pictures with the album and the icons with the romance screen, and creates
 * an entry for each date it finds. UpdateEntries then has those entries recheck their lock and
 * price every frame.
 */
#include "romance/dates/DatePanel.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "romance/album/Album.h"
#include "romance/dates/Date.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr std::string_view ContentPath = "Dialog/Scroll View/Content Panel";

} // namespace

AsyncTask DatePanel::Init()
{
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync("images/dates", false);
    const PackagePtr package = co_await request;
    // Without the package no entry is created and the shared lists stay as they are.
    if (!package)
        co_return;

    std::vector<SpritePtr>& icons = Girls::Current()->DateIcons;
    std::vector<SpritePtr>& pictures = Album::Current()->Dates;
    // An id without a date keeps the time icon.
    icons.assign(DateKindCount, Girls::Current()->TimeIcon);
    for (short id = 1; id <= DateKindCount; ++id)
    {
        const DateModel* date = Universe::Dates().Find(id);
        if (!date)
            continue;
        // Ids run from 1, so id 1 fills slot 0. The album's list must already have that slot, as
        // at() throws otherwise.
        const auto index = static_cast<std::size_t>(id - 1);
        pictures.at(index) = package->LoadSprite("date_" + date->SpriteKey);
        icons[index] = package->LoadSprite("dateIcon_" + date->SpriteKey);
        DatePrefab.Instantiate(At(ContentPath)).Get<Date>()->Init(*date, pictures[index], icons[index]);
    }
    GameState::AssetManager->UnloadBundle(package);
}

void DatePanel::UpdateEntries() const
{
    if (!GetNode().ActiveSelf())
        return;
    for (const auto& entry : At(ContentPath).OwnedChildren())
        if (const Ref<Date> date = entry->Get<Date>())
            date->UpdateInteractable();
}

} // namespace heartwick
