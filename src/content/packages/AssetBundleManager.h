#pragma once

#include "content/ELoggingLevel.h"
#include "content/packages/AssetBundleAsync.h"
#include "content/packages/AssetBundleDownloadCommand.h"
#include "content/packages/Manifest.h"

namespace heartwick
{
class AssetBundleDownloader;

enum class DownloadSettings
{
    DoNotUseCache = 0,
    UseCacheIfAvailable = 1,
    AllowDownload = 2,
};

constexpr DownloadSettings operator|(DownloadSettings left, DownloadSettings right)
{
    return DownloadSettings{static_cast<int>(left) | static_cast<int>(right)};
}

enum class PrioritizationStrategy
{
    PrioritizeRemote,
    PrioritizeStreamingAssets,
};

enum class ManifestOrigin
{
    Resources,
    Vantrel_Override,
    LocalCache,
};

// The one door to asset packages. It knows their versions from the manifests, shares a loaded package between its
// users by counting them, and holds back downloads until the player agrees.
class AssetBundleManager : public Object
{
public:
    // Desktop builds share the phone's content.
    static constexpr std::string_view PlatformName = "Android";
    static constexpr ELoggingLevel LoggingLevel = ELoggingLevel::Warning;

    struct PendingDownload
    {
        std::string Uri;
        DownloadCommandPtr Command;
    };

    // Gets the package, or null when it can't be had. After a null it may be called again, when a retry succeeds.
    // If its owner is gone by then, the package is released for it.
    using Completion = Callback<PackagePtr>;

    bool Initialized = false;
    std::string ManifestOverrideInfo;
    ManifestOrigin ManifestSource = ManifestOrigin::Resources;
    std::string ManifestPath;

    // The downloads that wait for the player's consent, oldest first.
    std::vector<PendingDownload> PendingDownloads;
    Callback<AssetBundleManager&> OnDownloadPending;
    Callback<AssetBundleManager&> OnDownloadProgress;

    AssetBundleManager& SetBaseUri(const std::string& uri);
    AssetBundleManager& SetBaseUri(const std::vector<std::string>& uris);
    AssetBundleManager& UseSimulatedUri();
    AssetBundleManager& UseStreamingAssetsFolder();
    AssetBundleManager& SetPrioritizationStrategy(PrioritizationStrategy strategy);

    // Finds the override manifest that the login named, if any, and then runs Initialize.
    AsyncTask InitializeAsync(std::string manifestHash);
    // Whether the built-in manifest could be read.
    bool Initialize();

    void GetBundle(std::string_view bundleName, bool downloadWithoutPrompt, Completion onComplete);
    void GetBundle(std::string_view bundleName, Completion onComplete, DownloadSettings downloadSettings);
    AssetBundleAsync GetBundleAsync(std::string_view bundleName, bool downloadWithoutPrompt);

    // Each gives back one request's share. Sprites and sounds live for as long as somebody holds them, so
    // `unloadAllLoadedObjects` makes no difference.
    void UnloadBundle(const PackagePtr& bundle, bool unloadAllLoadedObjects = false);
    void UnloadBundle(std::string_view bundleName, bool unloadAllLoadedObjects, bool force);
    void Dispose();

    // Whether the package can be had without a download.
    bool IsCached(std::string_view bundleName) const;
    bool IsInManifest(std::string_view bundleName) const;
    bool IsBundleBuiltIn(std::string_view bundleName) const;
    // -1 for a package that is in no manifest.
    int GetBundleSize(std::string_view bundleName) const;
    std::vector<std::string> GetBundlesWithName(std::string_view piece) const;
    std::vector<AssetHash> GetHashNames(std::string_view bundleName) const;

    void AddPendingDownload(const std::string& uri, const DownloadCommandPtr& command, const AssetHash& hash,
                            bool addSilently);
    // Runs the pending downloads one after another. If the task is stopped, those unfinished are pending again.
    AsyncTask ProcessPendingDownloadsAsync();

    static void Log(std::string_view message, ELoggingLevel loggingLevel);

private:
    struct AssetBundleContainer
    {
        PackagePtr AssetBundle;
        int References = 0;
    };

    // What a requested name stands for.
    struct Resolution
    {
        std::string Name;
        std::vector<AssetHash> Versions;
        // The override manifest has newer versions of a package that ships with the game.
        bool UpdatesBuiltIn = false;
    };

    bool CheckBaseUri() const;
    std::string LoadCachedOverride(const std::string& manifestHash);
    bool TryLoadOverrideManifestWithHash(const std::string& manifestHash);
    AsyncTask DownloadOverrideManifest(std::string manifestHash);
    void RecordManifest(std::string info, ManifestOrigin source, std::string path);
    void BuildChain();

    const std::vector<AssetHash>* FindVersions(std::string_view bundleName) const;
    std::optional<Resolution> Resolve(std::string_view bundleName) const;
    void StartFetch(Resolution package, DownloadSettings downloadSettings);
    void OnDownloadComplete(const std::string& bundleName, const PackagePtr& bundle);
    void Deliver(const Completion& onComplete, const PackagePtr& bundle);

    // In reverse order of preference.
    std::vector<std::string> baseUri;
    PrioritizationStrategy defaultPrioritizationStrategy = PrioritizationStrategy::PrioritizeRemote;
    Manifest baseManifest;
    std::optional<Manifest> overrideManifest;
    std::shared_ptr<ICommandHandler> handler;
    std::shared_ptr<AssetBundleDownloader> bundleDownloader;

    // Both are keyed by the name in lower case.
    std::map<std::string, AssetBundleContainer> activeBundles;
    std::map<std::string, std::vector<Completion>> downloadsInProgress;
};
} // namespace heartwick
