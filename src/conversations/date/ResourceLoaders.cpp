/*
 * Fills a setting's skeleton graphics with art from a package, by one of two loaders that Find
 * looks up by name. Both are coroutines that load their files one after another into shared
 * holders, then apply the results together once the last wait is over. SpineResourceLoader builds
 * new skeleton data, while SpineTextureResourceLoader hands its pictures to SwapTextures for an
 * atlas that is already in place. The setting can disappear during a wait, so both test the
 * description again before using it.
 */
#include "conversations/date/ResourceLoaders.h"

#include "conversations/date/ResourceUtilities.h"
#include "conversations/date/SceneDescription.h"
#include "conversations/date/SkeletonMaterial.h"
#include "core/hub/LoadingScreen.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{
namespace
{

constexpr std::size_t FilesPerSkeleton = 3;
// Our canvas units are pixels of the reference screen, as the skeletons' are.
constexpr float SkeletonScale = 1;

using ResourceUtilities::Result;

// The holder is shared between the loader and the task that fills it. It starts out empty, which
// is also how a failed load leaves it.
template <class T>
Result<T> Holder()
{
    return std::make_shared<T>();
}

} // namespace

AsyncTask ResourceLoaders::SpineResourceLoader(Ref<SceneDescription> description, Ref<LoadingScreen> loadingScreen)
{
    const Result<PackagePtr> bundle = Holder<PackagePtr>();
    co_await ResourceUtilities::LoadAssetBundle(description->Resource, bundle);
    if (!*bundle || !description)
        co_return;

    // A copy, because the loop waits between files and the description may not last that long.
    const std::vector<std::string> files = description->Dependencies;
    std::vector<Result<std::optional<std::string>>> texts;
    std::vector<Result<SpritePtr>> pages;
    // An incomplete group at the end is ignored: seven names give two skeletons, from indices 0 to
    // 2 and 3 to 5.
    for (std::size_t first = 0; first + FilesPerSkeleton <= files.size(); first += FilesPerSkeleton)
    {
        texts.push_back(Holder<std::optional<std::string>>());
        texts.push_back(Holder<std::optional<std::string>>());
        pages.push_back(Holder<SpritePtr>());
        co_await ResourceUtilities::LoadText(*bundle, loadingScreen, files[first], texts[texts.size() - 2]);
        co_await ResourceUtilities::LoadText(*bundle, loadingScreen, files[first + 1], texts.back());
        co_await ResourceUtilities::LoadTexture(*bundle, loadingScreen, files[first + 2], pages.back());
    }
    if (!description)
        co_return;

    const std::optional<SkeletonMaterial> material = SkeletonMaterial::LoadBase();
    if (!material)
    {
        Log::Error("Missing Resources/SpineBaseMaterial!");
        co_return;
    }
    const auto graphics = description->Container().GetAllInChildren<SkeletonGraphic>(true);
    if (graphics.empty())
    {
        Log::Info("Scene container is missing skeleton graphic!");
        co_return;
    }
    // Skeleton i has its two texts at 2i and 2i + 1 and its picture at i, so skeleton 1 uses texts
    // 2 and 3 and page 1. Surplus skeletons or graphics are left alone.
    for (std::size_t i = 0; i < pages.size() && i < graphics.size(); ++i)
    {
        // One missing file skips the whole skeleton, but the indices don't shift, so the later
        // ones still reach their own graphics.
        if (!*texts[2 * i] || !*texts[2 * i + 1] || !*pages[i])
            continue;
        Log::Guard("SpineResourceLoader", [&] {
            auto atlas = std::make_shared<TextureAtlas>(TextureAtlas::Parse(**texts[2 * i + 1]));
            // The one picture goes to page 0, and must be set before the atlas is moved into the
            // skeleton data.
            atlas->SetTexture(0, *pages[i]);
            graphics[i]->SetSkeletonData(SkeletonData::Parse(**texts[2 * i], std::move(atlas), SkeletonScale));
            material->ApplyTo(*graphics[i]);
            // Comes last, once the graphic has both its data and its tint.
            graphics[i]->Initialize();
        });
    }
    ResourceUtilities::Release(*bundle);
}

AsyncTask ResourceLoaders::SpineTextureResourceLoader(Ref<SceneDescription> description,
                                                      Ref<LoadingScreen> loadingScreen)
{
    const Result<PackagePtr> bundle = Holder<PackagePtr>();
    co_await ResourceUtilities::LoadAssetBundle(description->Resource, bundle);
    if (!*bundle || !description)
        co_return;

    const std::vector<std::string> files = description->Dependencies;
    std::vector<Result<SpritePtr>> textures;
    for (const std::string& file : files)
    {
        textures.push_back(Holder<SpritePtr>());
        co_await ResourceUtilities::LoadTexture(*bundle, loadingScreen, file, textures.back());
    }
    if (!description)
        co_return;

    const Ref<SkeletonGraphic> graphic = description->Container().GetInChildren<SkeletonGraphic>(true);
    if (!graphic)
    {
        Log::Error("Scene container is missing skeleton graphic!");
        co_return;
    }
    // Failed pictures stay in the list as nulls. Dropping them would shift the later pages and
    // fail the count in SwapTextures; with three pages and the second picture missing, pages 0 and
    // 2 still change.
    std::vector<SpritePtr> pictures;
    for (const Result<SpritePtr>& texture : textures)
        pictures.push_back(*texture);
    SwapTextures(*graphic, pictures);
}

bool ResourceLoaders::SwapTextures(SkeletonGraphic& graphic, const std::vector<SpritePtr>& textures)
{
    if (!graphic.Data() || textures.size() != graphic.Data()->Atlas().Pages().size())
    {
        Log::Error("Length mismatch for skeleton atlases");
        return false;
    }
    // A null picture leaves its page with the one it had.
    for (std::size_t i = 0; i < textures.size(); ++i)
        if (textures[i])
            graphic.Data()->MutableAtlas().SetTexture(i, textures[i]);
    graphic.Initialize();
    return true;
}

ResourceLoader ResourceLoaders::Find(std::string_view name)
{
    // Built on the first call. The names must match exactly, and a new loader can't be found until
    // it is added here.
    static const std::map<std::string_view, ResourceLoader> loaders{
        {"SpineResourceLoader", &SpineResourceLoader},
        {"SpineTextureResourceLoader", &SpineTextureResourceLoader},
    };
    const auto found = loaders.find(name);
    return found == loaders.end() ? nullptr : found->second;
}

} // namespace heartwick
