// Reading the registry's packages, once they are fetched, and what has to be bound anew for each main scene.

#include "core/data/GiftModel.h"
#include "core/data/OutfitModel.h"
#include "core/data/TableLoaders.h"

namespace heartwick::Universe
{
namespace
{

bool loaded = false;

// Every slot is overwritten, whether or not the package has its sprite.
void ProcessGiftIcons(const Package& icons)
{
    for (GiftModel& gift : Gifts())
        gift.Sprite = icons.LoadSprite(gift.SpriteKey);
    for (OutfitModel& outfit : Outfits)
        outfit.Sprite = icons.LoadSprite(outfit.SpriteKey);
}

// Only the gifts that have no icon yet get theirs from this package.
void LoadGiftIconsFromBundle(const Package& icons)
{
    for (GiftModel& gift : Gifts())
    {
        if (gift.GetSprite())
            continue;
        gift.SetSprite(icons.LoadSprite(gift.GetDefaultSpriteKey()));
        for (const auto& [character, spriteKey] : gift.GetOverrideSpriteKeys())
            gift.SetSprite(character, icons.LoadSprite(spriteKey));
    }
}

} // namespace

bool Loaded()
{
    return loaded;
}

void LoadTables(const Package& gameData, const Package& eventTables)
{
    SetCurrentUniverse(MainUniverse);
    TableLoaders::LoadEventTables(eventTables);
    TableLoaders::LoadMainTables(gameData, MainUniverse);
    loaded = true;
}

void BindIcons(std::span<const PackagePtr> packages)
{
    for (const PackagePtr& package : packages)
        ProcessGiftIcons(*package);
    for (const PackagePtr& package : packages | std::views::reverse)
        LoadGiftIconsFromBundle(*package);
}

void LoadParallelUniverse(const PackagePtr& package, std::string_view name)
{
    ParallelUniverse = UniverseData(UNIVERSE_ID_PES);
    if (package)
        TableLoaders::LoadPesTables(*package, ParallelUniverse);
    else
        Log::Error("Failed to load PES bundle ({})", name);
}

} // namespace heartwick::Universe
