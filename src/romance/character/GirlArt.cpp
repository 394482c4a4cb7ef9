/*
 * Finds a character's pictures in asset bundles that arrive asynchronously, and puts still or
 * moving portraits on screen. A portrait request walks a list of candidate bundles; when one has
 * not been fetched it asks for it and stops, and the arrival starts the walk again from the top.
 * loadedBundles is the shared ledger: a filled record owns one reference, a null record means the
 * bundle was tried and is not to be had. outfitBundle merely points at a package that the ledger
 * owns. Code that drops a package must therefore keep the ledger and the reference in step.
 */
#include "romance/character/Girl.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "romance/album/Album.h"
#include "romance/character/CharacterPackages.h"

namespace heartwick
{
namespace
{

constexpr std::string_view PosePath = "Girls/Girl Information/Girl Popup/Girl Popup Pose";
constexpr std::string_view AnimatedPath = "Girls/Girl Information/Girl Popup/Girl Popup Pose/Animated";
constexpr std::string_view AnimatedPortraitAnimation = "animation";

// Accepts a null package and a missing asset manager, so arrival handlers can pass on whatever
// they were given.
void Release(const PackagePtr& package)
{
    if (package && GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(package);
}

} // namespace

std::string Girl::PackageStem() const
{
    return CharacterPackages::Stem(GetGirlName());
}

void Girl::GetSprite(SpriteType type, SpriteCallback callback)
{
    // Must come before the candidates are listed, because Clothing decides which bundles are
    // tried.
    WearEventOutfit();
    if (!Clothing)
        UnloadOutfit();

    const auto candidates = CharacterPackages::PortraitCandidates(PackageStem(), Stage(), Clothing, GameState::NSFW);
    for (const std::string& name : candidates)
    {
        const auto loaded = loadedBundles.find(name);
        if (loaded == loadedBundles.end())
        {
            // One bundle is requested at a time. With candidates A and B and nothing loaded, A is
            // requested; its arrival re-enters here, and B is requested only if A yields no
            // picture.
            RequestPortraitBundle(name, type, callback);
            return;
        }
        const PackagePtr package = loaded->second;
        // A null record is a failed fetch, so the next candidate gets its turn.
        if (!package)
            continue;
        // Has to precede ShowAnimatedPortrait, which looks at outfitBundle.
        if (Clothing)
            SelectOutfitBundle(package);
        // Called for undressed characters too, since a false result hides the moving portrait and
        // makes the still one visible again.
        const bool animated = ShowAnimatedPortrait();
        if (const SpritePtr picture = package->LoadSprite(PortraitName(type)); picture || animated)
        {
            // The picture may be null here when the moving portrait is showing, so callbacks have
            // to allow for that.
            callback(package, picture);
            return;
        }
    }
    // Reached when no candidate had the picture; the callback is not called in that case.
    Log::Error("Could not find type {} for {}. Tried {} bundles", EnumName(type), Data->Name, candidates.size());
}

void Girl::RequestPortraitBundle(const std::string& name, SpriteType type, const SpriteCallback& callback)
{
    // unavailableBundles outlives UnloadBundles, so a bundle that failed earlier is not fetched
    // again. The null record must be written before GetSprite is re-entered, or the two methods
    // would call each other without end.
    if (unavailableBundles.contains(name))
    {
        loadedBundles[name] = nullptr;
        GetSprite(type, callback);
        return;
    }
    const auto onArrival = [this, name, type, callback](const PackagePtr& package) {
        // insert reports whether the name is new, which limits the warning to one per bundle name.
        if (!package && unavailableBundles.insert(name).second)
            Log::Warning("Could not load bundle {}", name);
        // The player may have moved on to someone else in the meantime.
        if (!IsCurrent())
        {
            // The package was never recorded, so its reference is given back directly, and the
            // waiting callback is dropped.
            Release(package);
            return;
        }
        // Recording comes first: without a record, GetSprite would request the same bundle again.
        // A null package is recorded as well.
        KeepBundle(name, package);
        GetSprite(type, callback);
    };
    GameState::AssetManager->GetBundle(name, false, {this, onArrival});
}

void Girl::WearEventOutfit()
{
    if (!Universe::Rules().WearsEventOutfits || Data->PesOutfitKey.empty() || Data->PesOutfitKey == "None")
        return;
    // Built once and then reused, because Clothing points into this member. The assignment below
    // replaces whatever else was worn each time a portrait is asked for.
    if (!eventOutfit)
        eventOutfit.emplace(Data->Id, ToLower(Data->PesOutfitKey));
    Clothing = &*eventOutfit;
}

// Gives the name to look up inside a bundle. The sulking picture overrides the requested type, and
// applies just while the next level could be taken.
std::string Girl::PortraitName(SpriteType type) const
{
    // He hates to admit that he has been won over.
    const bool sulks = Universe::Rules().HasMoods && GetGirlName() == GirlName::Dodadere &&
                       (love == LoveLevel::Frenemy || love == LoveLevel::Friendzoned) && MeetsRequirements();
    return sulks ? "animal_mad" : CharacterPackages::PortraitName(*Data, Stage(), Clothing, type);
}

void Girl::SelectOutfitBundle(const PackagePtr& package)
{
    // Selecting the same package again must leave it alone, or UnloadOutfit would release the
    // bundle about to be shown.
    if (outfitBundle != package)
        UnloadOutfit();
    outfitBundle = package;
}

bool Girl::ShowAnimatedPortrait() const
{
    // The name is tested first, so still outfits never reach the loader, which logs an error when
    // skeleton, atlas or texture is missing.
    const bool animated =
        outfitBundle && Contains(outfitBundle->Name(), "animated") && GetAnimatedAssetsFromBundle(*outfitBundle);
    GameState::currentState->At(AnimatedPath).SetActive(animated);
    // The moving portrait stands in for the still one, which keeps taking the taps.
    if (const Ref<Image> still = GameState::currentState->Find<Image>(PosePath))
        still->SetAlpha(animated ? 0 : 1);
    return animated;
}

// The last of the package's skeletons, atlases and pictures: the still portraits come before them by name.
bool Girl::GetAnimatedAssetsFromBundle(const Package& package) const
{
    // Searches from the back: for a.png, b.json, c.png the ending "png" gives c.png. No match
    // gives nullopt, which fails the check on all three assets below.
    const auto last = [&package](std::string_view ending) -> std::optional<std::string> {
        const auto& names = package.AssetNames();
        const auto found = std::ranges::find_if(names.rbegin(), names.rend(),
                                                [ending](const std::string& name) { return name.ends_with(ending); });
        return found == names.rend() ? std::nullopt : std::optional(*found);
    };
    const auto json = last("json"), atlas = last("txt"), texture = last("png");
    const auto skeleton = json ? package.LoadText(*json) : std::nullopt;
    const auto atlasText = atlas ? package.LoadText(*atlas) : std::nullopt;
    const SpritePtr page = texture ? package.LoadSprite(*texture) : nullptr;
    if (!skeleton || !atlasText || !page)
    {
        Log::Error("Could not load needed assets for animated girl: {}", Data->Name);
        return false;
    }
    Node& animated = GameState::currentState->At(AnimatedPath);
    const Ref<SkeletonGraphic> graphic = animated.Get<SkeletonGraphic>();
    if (!graphic)
        return false;
    // The same portrait again is left to go on moving.
    const bool same = graphic->HasData() && graphic->Data()->Atlas().Pages().front().Texture == page &&
                      graphic->StartingAnimation == AnimatedPortraitAnimation;
    if (!same)
    {
        try
        {
            auto pages = std::make_shared<TextureAtlas>(TextureAtlas::Parse(*atlasText));
            // The texture has to be set before the atlas is moved into the skeleton data.
            pages->SetTexture(0, page);
            graphic->SetSkeletonData(SkeletonData::Parse(*skeleton, std::move(pages)));
        }
        catch (const SkeletonFormatError& error)
        {
            // Parsing throws before SetSkeletonData is entered, so the graphic keeps its former
            // data; returning false gets it hidden.
            Log::Error("{} of {}: {}", package.Name(), Data->Name, error.what());
            return false;
        }
        graphic->StartingAnimation = AnimatedPortraitAnimation;
        graphic->StartingLoop = true;
        graphic->Initialize();
    }
    // A node named after the character, below the still portrait, supplies the position and size.
    // Without one, the moving portrait stays where it was.
    if (const Ref<Node> placement = GameState::currentState->Find(Format("{0}/{1}", PosePath, Data->Name)))
    {
        animated.SetAnchors(placement->AnchorMin(), placement->AnchorMax());
        animated.SetPivot(placement->Pivot());
        animated.SetAnchoredPosition(placement->AnchoredPosition());
        animated.SetSizeDelta(placement->SizeDelta());
        animated.SetScale(placement->Scale());
    }
    return true;
}

void Girl::GetDateImage(int dateIndex, SpriteCallback callback)
{
    // dateIndex counts from 0 and relies on the date types being consecutive: index 2 gives the
    // value two after Date1.
    const auto type = static_cast<SpriteType>(static_cast<int>(SpriteType::Date1) + dateIndex);
    // The picture name is settled at request time, so a change of stage during the wait does not
    // alter it.
    const auto onArrival = [picture = CharacterPackages::PictureName(Stage(), type),
                            callback](const PackagePtr& package) {
        const SpritePtr sprite = package ? package->LoadSprite(picture) : nullptr;
        // On success the callback gets the package with its reference still held, as nothing is
        // recorded or released here. On failure the reference is returned and the callback stays
        // silent.
        if (sprite && callback)
            callback(package, sprite);
        else
            Release(package);
    };
    GameState::AssetManager->GetBundle(CharacterPackages::DateArt(PackageStem(), Stage()), false, {this, onArrival});
}

std::array<int, 5> Girl::GetDateOffsets(GirlName name)
{
    const BoyModel* boy = MainUniverseModel(name);
    // Without a main universe model or offsets of its own, each date keeps its own index.
    return boy && boy->DateOffsets ? *boy->DateOffsets : std::array{0, 1, 2, 3, 4};
}

int Girl::GetDateOffset(int dateIndex) const
{
    const auto offsets =
        Universe::Rules().WearsEventOutfits && Data->DateOffsets ? *Data->DateOffsets : GetDateOffsets(GetGirlName());
    // An index outside 0 to 4 throws; a negative one becomes a huge size_t and is caught the same
    // way.
    return offsets.at(static_cast<std::size_t>(dateIndex));
}

// Without pinups in this universe, onSuccess runs at once. If the main pinup bundle is missing it
// is never called, whereas a missing NSFW bundle does not hold it back.
AsyncTask Girl::LoadPinupAssets(Callback<> onSuccess)
{
    if (Universe::Rules().HasPinups)
    {
        const std::string name = Format(Album::PinupBundleFormat, PackageStem());
        co_await HandPinupsToAlbum(name);
        if (!loadedBundles[name])
            co_return;
        if (GameState::NSFW)
            co_await HandPinupsToAlbum(Format(Album::NSFWPinupBundleFormat, PackageStem()));
    }
    onSuccess();
}

// The name is taken by value so that it survives in the coroutine while the request is awaited.
// Unlike in GetSprite, a null record here leads to a new request.
AsyncTask Girl::HandPinupsToAlbum(std::string name)
{
    if (!loadedBundles[name])
    {
        const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(name, false);
        KeepBundle(name, co_await request);
    }
    // Read again after the wait, since another request may have filled the record first.
    if (const PackagePtr package = loadedBundles[name])
        Album::Current()->SetupBoyPinups(*package, GetGirlName());
}

// Each record holds one reference, however many requests were under way for it.
void Girl::KeepBundle(const std::string& name, const PackagePtr& package)
{
    // With two requests under way for one bundle, the first arrival fills the record and the
    // second gives its extra reference back.
    if (PackagePtr& record = loadedBundles[name])
        Release(package);
    else
        record = package;
}

// Erasing the record, rather than nulling it, lets GetSprite fetch the bundle again later.
void Girl::UnloadLoadedBundle(const std::string& name)
{
    const auto record = loadedBundles.find(name);
    if (record == loadedBundles.end() || !record->second)
    {
        Log::Info("Could not unload bundle {0}", name);
        return;
    }
    Release(record->second);
    loadedBundles.erase(record);
}

void Girl::UnloadOutfit()
{
    // The reference belongs to the ledger record, so it is released only if a record was actually
    // erased. If the record had gone before, a release here would be one too many.
    const PackagePtr package = std::exchange(outfitBundle, nullptr);
    if (package &&
        std::erase_if(loadedBundles, [&package](const auto& record) { return record.second == package; }) > 0)
        Release(package);
    // The moving portrait goes with its outfit.
    if (package && GameState::currentState)
        if (const Ref<SkeletonGraphic> graphic = GameState::currentState->Find<SkeletonGraphic>(AnimatedPath))
            graphic->Clear();
}

void Girl::UnloadBundles()
{
    // Cleared without a release, because the ledger loop below gives back the reference that this
    // pointer shares.
    outfitBundle = nullptr;
    for (const auto& [name, package] : std::exchange(loadedBundles, {}))
        Release(package);
}

} // namespace heartwick
