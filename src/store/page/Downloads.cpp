/*
 * Adds up the bundle sizes of what the store sells, and fetches outfit art ahead of a purchase.
 * Both outfit functions start from the same characters, the core ones and the unlocked ones; the
 * size then leaves out those who have the outfit, while the prefetch leaves out what is cached.
 * Everything goes through GameState::AssetManager, which must exist by then.
 */
#include "store/page/Downloads.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/sound/Voiceover.h"
#include "romance/character/CharacterPackages.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr int CoreCharacters = 12;

std::string OutfitPackage(GirlName girl, const std::string& spriteKey)
{
    return CharacterPackages::Portraits(CharacterPackages::Stem(girl), spriteKey);
}

// A negative size counts as zero, so it can't lower a sum.
std::int64_t SizeOf(std::string_view package)
{
    return std::max(0, GameState::AssetManager->GetBundleSize(package));
}

std::vector<GirlName> CoreAndUnlockedCharacters()
{
    std::vector<GirlName> characters;
    // Ids start at 1. Those up to 12 are taken even while locked, later ones only once unlocked.
    for (int id = 1; id <= Universe::Boys().Count(); ++id)
        if (id <= CoreCharacters || Girls::IsUnlocked(id))
            characters.push_back(GirlNameOfId(id));
    return characters;
}

} // namespace

std::int64_t CharacterDownloadSize(GirlName girl)
{
    std::int64_t size = 0;
    if (const Ref<Girl> character = Girl::FindGirl(girl))
        for (const std::string& pattern : character->GetBundleNames())
            size += SizeOf(Format(pattern, CharacterPackages::Stem(girl)));
    return size;
}

std::int64_t FullVoicesDownloadSize()
{
    // The bundle under GirlName::Unknown comes on top of the twelve core characters' own, which
    // makes thirteen sizes.
    std::int64_t size = SizeOf(Voiceover::GetBundleName(GirlName::Unknown, true));
    for (int id = 1; id <= CoreCharacters; ++id)
        size += SizeOf(Voiceover::GetBundleName(GirlNameOfId(id), true));
    return size;
}

std::int64_t OutfitBundleDownloadSize(const std::string& spriteKey)
{
    if (Girls::HasAllOutfits(spriteKey))
        return 0;
    std::vector<GirlName> wearers = CoreAndUnlockedCharacters();
    for (const OutfitModel& outfit : Universe::Outfits)
    {
        const Ref<Girl> girl = outfit.SpriteKey == spriteKey ? Girl::FindGirl(outfit.BoyId) : nullptr;
        // A core character who is still locked stays in the list, and her art stays in the sum.
        if (girl && Girls::IsUnlocked(outfit.BoyId) && girl->HasOutfit(outfit))
            std::erase(wearers, girl->GetGirlName());
    }
    std::int64_t size = 0;
    for (const GirlName girl : wearers)
        size += SizeOf(OutfitPackage(girl, spriteKey));
    return size;
}

void PrefetchOutfitBundle(const std::string& spriteKey)
{
    AssetBundleManager& packages = *GameState::AssetManager;
    // Hands each bundle back as soon as it arrives, as nothing here uses its contents.
    const auto release = [&packages](PackagePtr package) { packages.UnloadBundle(package); };
    for (const GirlName girl : CoreAndUnlockedCharacters())
    {
        const std::string name = OutfitPackage(girl, spriteKey);
        // Names outside the manifest are skipped, since not every character need have this outfit.
        if (packages.IsInManifest(name) && !packages.IsCached(name))
            packages.GetBundle(name, false, {&packages, release});
    }
}

} // namespace heartwick
