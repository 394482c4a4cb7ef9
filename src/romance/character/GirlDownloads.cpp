/*
 * Works out which bundles a character needs and fetches the missing ones into the download cache.
 * GetBundleNames yields patterns for preloading, while GetAllBundles yields finished names that
 * both the cache check and the download go by. Fetched packages are unloaded on arrival, and each
 * arrival in CacheAllAssets repeats the cache check. The check that finds everything present
 * clears the pending mark and, after a tap, opens the character.
 */
#include "romance/character/Girl.h"

#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "romance/character/CharacterPackages.h"

namespace heartwick
{
namespace
{

constexpr GrowthStage Stages[]{GrowthStage::Animal, GrowthStage::Hybrid, GrowthStage::Human};

// Brings a package into the download cache without keeping it in memory.
void Prefetch(const std::string& name, Callback<> onArrival = {})
{
    const auto release = [onArrival](const PackagePtr& package) {
        GameState::AssetManager->UnloadBundle(package);
        onArrival();
    };
    GameState::AssetManager->GetBundle(name, false, {Static, release});
}

} // namespace

std::vector<std::string> Girl::GetBundleNames() const
{
    // The placeholder itself is passed as the stem, so the results are patterns that
    // PreloadBoyBundles completes with PackageStem.
    constexpr std::string_view stem = "{0}";
    std::vector names{CharacterPackages::Icons(stem), CharacterPackages::Pinups(stem)};
    for (const GrowthStage stage : Stages)
        names.push_back(CharacterPackages::Portraits(stem, StageName(stage)));
    for (const GrowthStage stage : Stages)
        names.push_back(CharacterPackages::DateArt(stem, stage));
    names.push_back(CharacterPackages::Voice(stem, Data->GirlType == GirlType::MobileEdgeCase));

    const bool comesWithOutfits = IsAnyOf(Data->GirlType, GirlType::DLC | GirlType::PES);
    for (const std::string& type : Universe::OutfitTypes)
    {
        // For other types the store data decides: "summer" is on offer if the text "summerbundle."
        // occurs in it.
        const bool onOffer = comesWithOutfits || Contains(VantrelIntegration::StoreBundleData, type + "bundle.");
        if (onOffer && type != "masquerade" && type != "nude")
            names.push_back(CharacterPackages::Portraits(stem, type));
    }
    return names;
}

std::vector<std::string> Girl::GetAllBundles() const
{
    const std::string stem = PackageStem();
    const GirlType type = Data->GirlType;

    std::vector names{CharacterPackages::Pinups(stem)};
    // DLC characters get just the false variant of the voice bundle, MobileEdgeCase characters
    // just the true one, and the rest get both.
    if (type != GirlType::DLC)
        names.push_back(CharacterPackages::Voice(stem, true));
    if (type != GirlType::MobileEdgeCase)
        names.push_back(CharacterPackages::Voice(stem, false));
    for (const GrowthStage stage : Stages)
    {
        names.push_back(CharacterPackages::Portraits(stem, StageName(stage)));
        names.push_back(CharacterPackages::DateArt(stem, stage));
    }
    if (type == GirlType::MobileEdgeCase)
        for (const std::string_view outfit : {"boxers", "summer", "halloween"})
            names.push_back(CharacterPackages::Portraits(stem, outfit));
    // Adds whatever else the asset manager lists for the stem. The count keeps a name from
    // appearing twice and being fetched twice.
    if (type != GirlType::Core)
        for (const std::string& name : GameState::AssetManager->GetBundlesWithName(stem))
            if (std::ranges::count(names, name) == 0)
                names.push_back(name);
    return names;
}

void Girl::PreloadBoyBundles() const
{
    // Not every character has every kind of outfit that the store offers.
    for (const std::string& pattern : GetBundleNames())
        if (const std::string name = Format(pattern, PackageStem()); GameState::AssetManager->IsInManifest(name))
            Prefetch(name);
}

bool Girl::IsCached() const
{
    return std::ranges::all_of(GetAllBundles(),
                               [](const std::string& name) { return GameState::AssetManager->IsCached(name); });
}

void Girl::CacheAllAssets(bool onClick)
{
    const auto finishIfCached = [this, onClick] {
        // With three bundles missing, the first two arrivals stop here and the third goes on. A
        // bundle that never reaches the cache leaves the mark showing.
        if (!IsCached())
            return;
        ShowDownloadPending(false);
        if (onClick)
            OnClick();
    };
    // If all is cached already, no arrival will follow, so the check has to run once up front.
    finishIfCached();
    for (const std::string& name : GetAllBundles())
        if (!GameState::AssetManager->IsCached(name))
            Prefetch(name, {this, finishIfCached});
}

void Girl::LoadAssets()
{
    // Passing false means that the finished download does not open the character by itself.
    if (!IsCached())
        CacheAllAssets(false);
}

} // namespace heartwick
