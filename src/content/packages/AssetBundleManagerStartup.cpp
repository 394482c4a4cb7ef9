/*
 * Prepares the package manager for use: it settles the base addresses, picks the manifest and
 * builds the chain of handlers that fetch packages. A base address must be set before either way
 * of initializing, since both stop without one. InitializeAsync first looks for an override
 * manifest, on disk and then on the servers, and ends in Initialize, which loads the built-in
 * manifest and builds the chain. An override is remembered by its hash in the key-value store,
 * together with the game build it was fetched for, so that a later start can use the file again.
 */
#include "content/WebRequestWrapper.h"
#include "content/packages/AssetBundleCacheDecorator.h"
#include "content/packages/AssetBundleDownloader.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/StreamingAssetsBundleDownloadDecorator.h"
#include "engine/app/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/BuildInfo.h"

namespace heartwick
{
namespace
{
constexpr const char* ManifestVersionKey = "__abm_manifest_version__";
constexpr const char* ManifestGameVersionKey = "__abm_manifest_game_version__";
// Given in place of a hash, this makes LoadCachedOverride forget the remembered override.
constexpr std::string_view UseBuiltIn = "use-built-in";

// The hash comes from the back-end and goes into a file name.
bool IsSafeManifestHash(std::string_view hash)
{
    // With no dot or slash allowed, a hash cannot lead OverrideFile out of the data folder.
    constexpr std::string_view Allowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
    return !hash.empty() && hash.find_first_not_of(Allowed) == std::string_view::npos;
}

std::filesystem::path OverrideFile(const std::string& hash)
{
    return Application::DataFolder() / fmt::format("manifest_{}.json", hash);
}
} // namespace

AssetBundleManager& AssetBundleManager::SetBaseUri(const std::string& uri)
{
    // The one-element vector selects the other overload, so this does not call itself.
    return SetBaseUri(std::vector{uri});
}

AssetBundleManager& AssetBundleManager::SetBaseUri(const std::vector<std::string>& uris)
{
    // The first address is the ordinary course of a start; only a change of it deserves a warning.
    if (baseUri.empty())
        Log(fmt::format("Setting base uri to [{}].", Join(uris, ",")), ELoggingLevel::Info);
    else
        Log(fmt::format("Overriding base uri from [{}] to [{}].", Join(baseUri, ","), Join(uris, ",")),
            ELoggingLevel::Warning);
    baseUri.clear();
    // Stored back to front, because BuildChain wraps each downloader around the one before and the
    // last one wrapped is met first. For "a" and "b" on platform P the list becomes "b/P/",
    // "a/P/".
    for (const std::string& uri : uris | std::views::reverse)
        baseUri.push_back(fmt::format("{}{}/", WithTrailingSlash(uri), PlatformName));
    return *this;
}

AssetBundleManager& AssetBundleManager::UseSimulatedUri()
{
    return SetBaseUri(fmt::format("file://{}/../AssetBundles/", Application::ContentFolder().string()));
}

AssetBundleManager& AssetBundleManager::UseStreamingAssetsFolder()
{
    return SetBaseUri("file://" + ShippedFilesFolder().string());
}

AssetBundleManager& AssetBundleManager::SetPrioritizationStrategy(PrioritizationStrategy strategy)
{
    // BuildChain copies the strategy into the handler, so a change made after that does not reach
    // a chain that is already built.
    defaultPrioritizationStrategy = strategy;
    return *this;
}

// The hash is taken by value because the coroutine still needs it after it has been suspended.
AsyncTask AssetBundleManager::InitializeAsync(std::string manifestHash)
{
    if (!CheckBaseUri())
        co_return;
    const std::string cachedHash = LoadCachedOverride(manifestHash);
    // A download happens only if the wanted manifest is neither the one just restored nor readable
    // from disk. If it fails at every address, the restored override stays in force.
    if (IsSafeManifestHash(manifestHash) && manifestHash != cachedHash &&
        !TryLoadOverrideManifestWithHash(manifestHash))
        co_await DownloadOverrideManifest(manifestHash);
    Initialize();
}

bool AssetBundleManager::Initialize()
{
    if (!CheckBaseUri())
        return false;

    const std::string resource = ToLower(PlatformName) + "_manifest";
    const std::optional<Manifest> manifest = Manifest::Parse(Resources::LoadText(resource + ".json").value_or(""));
    if (!manifest)
        Log(fmt::format("The built-in manifest {} is missing or damaged.", resource), ELoggingLevel::Error);
    // A bad built-in manifest does not stop the start: an empty one takes its place, the chain is
    // still built, and the result false tells the caller.
    baseManifest = manifest.value_or(Manifest{});
    // An override has already recorded where it came from, and that must not be overwritten here.
    if (!overrideManifest)
        RecordManifest("None (Built-in Manifest)", ManifestOrigin::Resources, "Assets/resources/" + resource);

    Initialized = true;
    BuildChain();
    return manifest.has_value();
}

bool AssetBundleManager::CheckBaseUri() const
{
    if (baseUri.empty())
        Log("You need to set the base uri before you can initialize.", ELoggingLevel::Error);
    return !baseUri.empty();
}

// Puts the override of the last run back in force, unless it is out of date, and gives its hash.
std::string AssetBundleManager::LoadCachedOverride(const std::string& manifestHash)
{
    KeyValueStore& store = KeyValueStore::Instance();
    // An override belongs to the game build that fetched it, so after an update the remembered
    // hash is dropped before it is read.
    if (manifestHash == UseBuiltIn || store.GetString(ManifestGameVersionKey) != platform::BuildHash())
        store.DeleteKey(ManifestVersionKey);
    const std::string cachedHash = store.GetString(ManifestVersionKey);
    return TryLoadOverrideManifestWithHash(cachedHash) ? cachedHash : "";
}

bool AssetBundleManager::TryLoadOverrideManifestWithHash(const std::string& manifestHash)
{
    // The hash is checked before any path is made from it, which also turns away an empty one.
    const auto text = IsSafeManifestHash(manifestHash) ? ReadFile(OverrideFile(manifestHash)) : std::nullopt;
    if (!text)
        return false;

    const std::string path = OverrideFile(manifestHash).string();
    std::optional<Manifest> manifest = Manifest::Parse(*text);
    if (!manifest)
    {
        Log(fmt::format("The cached manifest [{}] is damaged.", path), ELoggingLevel::Error);
        return false;
    }
    // Replaced only once the new text has parsed, so a damaged file leaves the manifest already in
    // force untouched.
    overrideManifest = std::move(manifest);
    RecordManifest(manifestHash, ManifestOrigin::LocalCache, path);
    return true;
}

AsyncTask AssetBundleManager::DownloadOverrideManifest(std::string manifestHash)
{
    // Works on a copy, since SetBaseUri could change the list while the coroutine waits for a
    // request.
    for (const std::string& base : std::vector(baseUri))
    {
        const std::string url = fmt::format("{}manifest_overrides/manifest_{}.json", base, manifestHash);
        WebRequestWrapper request("GET", url);
        // Start-up waits for this, so a silent server must not hold it for ever.
        co_await request.Download(AssetBundleDownloader::MaxStuckTimeoutSeconds, nullptr);
        if (request.IsError())
            continue;

        std::optional<Manifest> manifest = Manifest::Parse(request.Body());
        if (!manifest)
        {
            Log(fmt::format("The manifest at [{}] is damaged.", url), ELoggingLevel::Error);
            continue;
        }
        // A failed write costs only the cache: the manifest still serves this run, and the next
        // start finds no file for the hash and can download it again.
        if (!WriteFileAtomically(OverrideFile(manifestHash), request.Body()))
            Log(fmt::format("Could not cache the manifest from [{}].", url), ELoggingLevel::Error);
        overrideManifest = std::move(manifest);
        RecordManifest(manifestHash, ManifestOrigin::Vantrel_Override, url);
        KeyValueStore::Instance().SetString(ManifestVersionKey, manifestHash);
        KeyValueStore::Instance().SetString(ManifestGameVersionKey, std::string(platform::BuildHash()));
        co_return;
    }
}

void AssetBundleManager::RecordManifest(std::string info, ManifestOrigin source, std::string path)
{
    ManifestOverrideInfo = std::move(info);
    ManifestSource = source;
    ManifestPath = std::move(path);
}

void AssetBundleManager::BuildChain()
{
    // Dropped first, so that a second Initialize does not wrap new downloaders around the old
    // ones.
    bundleDownloader.reset();
    for (const std::string& uri : baseUri)
        bundleDownloader = std::make_shared<AssetBundleDownloader>(bundleDownloader, uri);
    // A command meets the shipped files first, then the cache, then the downloader for the first
    // address given. CheckBaseUri has made sure that there is at least one downloader.
    handler = std::make_shared<StreamingAssetsBundleDownloadDecorator>(
        std::make_shared<AssetBundleCacheDecorator>(bundleDownloader), defaultPrioritizationStrategy);
}
} // namespace heartwick
