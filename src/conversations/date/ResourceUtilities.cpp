/*
 * Loads packages, texts and pictures as coroutines that write into a holder supplied by the
 * caller. The text and picture loads each keep a LoadEntry for as long as they run, so the loading
 * screen's count is settled whether they succeed, fail or throw. Parameters are taken by value
 * because a coroutine may resume after the caller's own variables have gone.
 */
#include "conversations/date/ResourceUtilities.h"

#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"
#include "core/hub/LoadingScreen.h"

namespace heartwick
{
namespace
{

// One entry of weight 1 while the asset is read, done on every way out.
class LoadEntry
{
public:
    explicit LoadEntry(Ref<LoadingScreen> screen) : loadingScreen(std::move(screen))
    {
        // Without a screen the id stays at -1, and the other methods do nothing.
        if (loadingScreen)
            id = loadingScreen->AddLoad(1);
    }
    // A copy would complete the same load twice.
    LoadEntry(const LoadEntry&) = delete;
    ~LoadEntry()
    {
        // An exception that escaped a destructor would end the program, hence the guard.
        if (loadingScreen && id >= 0)
            Log::Guard("LoadEntry", [this] { loadingScreen->CompleteLoad(id); });
    }
    void Progress(float share) const
    {
        if (loadingScreen && id >= 0)
            loadingScreen->UpdateLoad(id, share);
    }

private:
    Ref<LoadingScreen> loadingScreen;
    int id = -1;
};

} // namespace

AsyncTask ResourceUtilities::LoadAssetBundle(std::string name, Result<PackagePtr> result)
{
    if (!GameState::AssetManager)
    {
        Log::Error("AssetManager is null");
        co_return;
    }
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(name, true);
    *result = co_await request;
    if (!*result)
        Log::Error("Failed to download asset bundle {}", name);
}

AsyncTask ResourceUtilities::LoadText(PackagePtr bundle, Ref<LoadingScreen> loadingScreen, std::string name,
                                      Result<std::optional<std::string>> result)
{
    const LoadEntry entry(std::move(loadingScreen));
    // Each file gives up a frame before it is read, so a run of loads is spread over several
    // frames. The bundle is then used untested, so it must not be null.
    co_await NextFrame{};
    *result = bundle->LoadText(name);
    if (!*result)
        Log::Error("{} has no text {}", bundle->Name(), name);
    entry.Progress(1);
}

AsyncTask ResourceUtilities::LoadTexture(PackagePtr bundle, Ref<LoadingScreen> loadingScreen, std::string name,
                                         Result<SpritePtr> result)
{
    const LoadEntry entry(std::move(loadingScreen));
    co_await NextFrame{};
    *result = bundle->LoadSprite(name);
    if (!*result)
        Log::Error("{} has no picture {}", bundle->Name(), name);
    // Reached after a failed read too, since a missing picture is logged and does not stop the
    // task.
    entry.Progress(1);
}

void ResourceUtilities::Release(const PackagePtr& bundle)
{
    if (bundle && GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(bundle);
}

} // namespace heartwick
