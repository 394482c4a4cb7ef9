/*
 * Turns a package name into a loaded package that its users share. GetBundle resolves the name to
 * versions, then delivers an active package, joins a download in progress, or sends a new command
 * down the handler chain. The command's callback leads to OnDownloadComplete, which serves
 * everyone waiting for that name. Commands that need consent sit in PendingDownloads until
 * ProcessPendingDownloadsAsync fetches them. Initialized must be true before a request, and each
 * delivered package is owed one UnloadBundle.
 */
#include "content/packages/AssetBundleManager.h"

#include "content/packages/AssetBundleDownloader.h"
#include "content/packages/PackageCache.h"
#include "engine/storage/Files.h"

namespace heartwick
{
namespace
{
constexpr std::string_view NotInitialized = "AssetBundleManager must be initialized before you can get a bundle.";

bool Has(DownloadSettings settings, DownloadSettings flag)
{
    // True when the flag adds no new bit: 3 | 2 stays 3, but 1 | 2 becomes 3, so 1 lacks the flag
    // 2. DoNotUseCache is 0 and would match whatever the settings.
    return (settings | flag) == settings;
}

bool AnyBuiltIn(const std::vector<AssetHash>* versions)
{
    return versions && std::ranges::any_of(*versions, &AssetHash::BuiltIn);
}

// The downloads that one consent released. Those it still holds when it ends are parked again; they would otherwise
// stay in progress with nothing left to fetch them.
class ReleasedDownloads
{
public:
    // Empties the manager's list, so that downloads parked during the run collect in a new one.
    explicit ReleasedDownloads(AssetBundleManager& owner)
        : Remaining(std::exchange(owner.PendingDownloads, {})), manager(owner)
    {
    }
    ReleasedDownloads(const ReleasedDownloads&) = delete;

    ~ReleasedDownloads()
    {
        // This also runs when the task is destroyed in mid-transfer. The command being fetched is
        // then still in the list, and is skipped only if it has finished.
        for (const auto& [uri, command] : Remaining)
            if (manager && !command->IsFinished())
                manager->AddPendingDownload(uri, command, command->Hashes.front(), true);
    }

    std::vector<AssetBundleManager::PendingDownload> Remaining;

private:
    Ref<AssetBundleManager> manager;
};
} // namespace

void AssetBundleManager::GetBundle(std::string_view bundleName, bool downloadWithoutPrompt, Completion onComplete)
{
    if (!Initialized)
    {
        Log::Error(NotInitialized);
        onComplete(nullptr);
        return;
    }
    const DownloadSettings cached = DownloadSettings::UseCacheIfAvailable;
    GetBundle(bundleName, std::move(onComplete),
              downloadWithoutPrompt ? cached | DownloadSettings::AllowDownload : cached);
}

void AssetBundleManager::GetBundle(std::string_view bundleName, Completion onComplete,
                                   DownloadSettings downloadSettings)
{
    if (!Initialized)
        Log(NotInitialized, ELoggingLevel::Error);
    std::optional<Resolution> package = Initialized ? Resolve(bundleName) : std::nullopt;
    if (!package)
    {
        onComplete(nullptr);
        return;
    }

    const std::string key = ToLower(package->Name);
    if (const auto loaded = activeBundles.find(key); loaded != activeBundles.end())
    {
        // Counted before the delivery, since the callback may unload at once. The pointer is
        // passed as a copy because that unload can erase the entry.
        ++loaded->second.References;
        Deliver(onComplete, PackagePtr(loaded->second.AssetBundle));
        return;
    }

    // Asked before operator[] creates the entry. A request that joins a download starts no fetch,
    // and its own settings have no effect. The callback is listed before StartFetch, so that a
    // command completed within that call finds it.
    const bool inProgress = downloadsInProgress.contains(key);
    downloadsInProgress[key].push_back(std::move(onComplete));
    if (inProgress)
        OnDownloadPending(*this);
    else
        StartFetch(std::move(*package), downloadSettings);
}

AssetBundleAsync AssetBundleManager::GetBundleAsync(std::string_view bundleName, bool downloadWithoutPrompt)
{
    AssetBundleAsync handle;
    // An active package or a refused name is answered within this call, so the handle may be done
    // when it is returned.
    GetBundle(bundleName, downloadWithoutPrompt, handle.Begin());
    return handle;
}

std::optional<AssetBundleManager::Resolution> AssetBundleManager::Resolve(std::string_view bundleName) const
{
    Resolution package{std::string(bundleName)};
    // Used only for a name in no manifest: card_art_1f3a splits at the last underscore into the
    // name card_art and the hash 1f3a.
    const std::size_t underscore = bundleName.rfind('_');
    if (const auto* versions = FindVersions(bundleName))
    {
        package.Versions = *versions;
        package.UpdatesBuiltIn = overrideManifest && overrideManifest->Find(bundleName) && IsBundleBuiltIn(bundleName);
        // Marks this copy of the versions, not the manifest's own. It happens when the override
        // manifest lists a package that the base manifest has as built in.
        for (AssetHash& version : package.Versions)
            version.BuiltIn |= package.UpdatesBuiltIn;
    }
    else if (bundleName.ends_with("nsfw"))
        return std::nullopt;
    else if (underscore != std::string_view::npos && IsHexadecimal(bundleName.substr(underscore + 1)))
    {
        package.Name = bundleName.substr(0, underscore);
        package.Versions = {{package.Name, std::string(bundleName.substr(underscore + 1))}};
        Log("Found hash for the bundle " + package.Name, ELoggingLevel::Warning);
    }

    // Names and hashes may come from downloaded data, and go into file paths.
    std::erase_if(package.Versions, [](const AssetHash& hash) { return !hash.IsZero() && !IsHexadecimal(hash.Hash); });
    // The list is empty if no version was found, or if no hash was zero or hexadecimal.
    if (package.Versions.empty() || !IsSafeRelativePath(package.Name))
    {
        Log(fmt::format("No hash existed for the bundle {}.", bundleName), ELoggingLevel::Error);
        return std::nullopt;
    }
    return package;
}

void AssetBundleManager::StartFetch(Resolution package, DownloadSettings downloadSettings)
{
    const auto command = std::make_shared<AssetBundleDownloadCommand>();
    command->BundleName = package.Name;
    // Handlers read the first hash unchecked, so the list must hold one. Without the cache flag it
    // is a single default hash in place of the known versions.
    command->Hashes = Has(downloadSettings, DownloadSettings::UseCacheIfAvailable) ? std::move(package.Versions)
                                                                                   : std::vector<AssetHash>(1);
    command->OnComplete = {this, [this, name = package.Name](PackagePtr bundle) { OnDownloadComplete(name, bundle); }};
    // An update to a built-in package is fetched even if the request did not allow a download.
    command->AllowDownload = Has(downloadSettings, DownloadSettings::AllowDownload) || package.UpdatesBuiltIn;
    handler->Handle(command, this);
}

// A request that failed stays in progress: its download is parked, and a later consent may still complete it.
void AssetBundleManager::OnDownloadComplete(const std::string& bundleName, const PackagePtr& bundle)
{
    const std::string key = ToLower(bundleName);
    // A copy, because the callbacks may make new requests and change the map. After a failure the
    // original list stays, and a later attempt calls the same callbacks again.
    const std::vector<Completion> waiting = downloadsInProgress[key];
    if (bundle)
    {
        // Erased before the callbacks run, so that a request made from one of them finds the
        // active package.
        downloadsInProgress.erase(key);
        if (!activeBundles.try_emplace(key, AssetBundleContainer{bundle}).second)
            Log("Attempted to activate a bundle that was already active.  Not sure how this happened, attempting to "
                "fail gracefully.",
                ELoggingLevel::Warning);
        // Everyone waiting is counted before the first is served. With three waiting the count
        // goes from 0 to 3; counted one by one, the first to unload would drop the package.
        activeBundles[key].References += static_cast<int>(waiting.size());
    }
    for (const Completion& onComplete : waiting)
        Log::Guard(bundleName, [&] { Deliver(onComplete, bundle); });
}

void AssetBundleManager::Deliver(const Completion& onComplete, const PackagePtr& bundle)
{
    // The share is counted already, so when the callback can't take the package it must be given
    // back here, or the count would never reach 0.
    if (onComplete)
        onComplete(bundle);
    else
        UnloadBundle(bundle);
}

void AssetBundleManager::UnloadBundle(const PackagePtr& bundle, bool unloadAllLoadedObjects)
{
    if (bundle)
        UnloadBundle(bundle->Name(), unloadAllLoadedObjects, false);
}

void AssetBundleManager::UnloadBundle(std::string_view bundleName, bool /*unloadAllLoadedObjects*/, bool force)
{
    const auto loaded = activeBundles.find(ToLower(bundleName));
    // With two references the first call leaves 1 and the second erases the entry. Force erases it
    // without counting, and an unknown name is ignored.
    if (loaded != activeBundles.end() && (force || --loaded->second.References <= 0))
        activeBundles.erase(loaded);
}

void AssetBundleManager::Dispose()
{
    // Drops the packages whatever their counts, but leaves pending downloads and waiting callbacks
    // in place.
    activeBundles.clear();
}

const std::vector<AssetHash>* AssetBundleManager::FindVersions(std::string_view bundleName) const
{
    // An entry in the override manifest replaces the base entry as a whole; the two lists are not
    // merged.
    const auto* versions = overrideManifest ? overrideManifest->Find(bundleName) : nullptr;
    return versions ? versions : baseManifest.Find(bundleName);
}

bool AssetBundleManager::IsCached(std::string_view bundleName) const
{
    const auto* versions = FindVersions(bundleName);
    return AnyBuiltIn(versions) || (versions && PackageCache::GetCachedHash(bundleName, *versions));
}

bool AssetBundleManager::IsInManifest(std::string_view bundleName) const
{
    return FindVersions(bundleName) != nullptr;
}

bool AssetBundleManager::IsBundleBuiltIn(std::string_view bundleName) const
{
    return AnyBuiltIn(baseManifest.Find(bundleName));
}

int AssetBundleManager::GetBundleSize(std::string_view bundleName) const
{
    const auto* versions = FindVersions(bundleName);
    // The first version is also the one a download would fetch.
    return versions ? static_cast<int>(versions->front().Size) : -1;
}

std::vector<std::string> AssetBundleManager::GetBundlesWithName(std::string_view piece) const
{
    std::vector<std::string> names;
    for (const std::string& name : baseManifest.Names())
        if (Contains(name, piece))
            names.push_back(name);
    // A name found in both manifests is listed once, from the base manifest.
    if (Initialized && overrideManifest)
        for (const std::string& name : overrideManifest->Names())
            if (Contains(name, piece) && !baseManifest.Find(name))
                names.push_back(name);
    return names;
}

std::vector<AssetHash> AssetBundleManager::GetHashNames(std::string_view bundleName) const
{
    const auto* versions = FindVersions(bundleName);
    return versions ? *versions : std::vector<AssetHash>{{std::string(bundleName)}};
}

void AssetBundleManager::AddPendingDownload(const std::string& uri, const DownloadCommandPtr& command,
                                            const AssetHash& hash, bool addSilently)
{
    // One entry for each address: a second command for the same one is not stored, and its size
    // and progress stay untouched.
    if (std::ranges::find(PendingDownloads, uri, &PendingDownload::Uri) == PendingDownloads.end())
    {
        command->Size = hash.Size;
        command->Progress = 0;
        PendingDownloads.push_back({uri, command});
    }
    // Raised even when the address was already listed.
    if (!addSilently)
        OnDownloadPending(*this);
}

AsyncTask AssetBundleManager::ProcessPendingDownloadsAsync()
{
    const std::shared_ptr<AssetBundleDownloader> downloader = bundleDownloader;
    if (!downloader)
    {
        Log("Initialize must be called before downloading assets.", ELoggingLevel::Error);
        co_return;
    }

    ReleasedDownloads released(*this);
    while (!released.Remaining.empty())
    {
        const DownloadCommandPtr command = released.Remaining.front().Command;
        // Stays set from here on, so that further servers queue the command and don't park it for
        // consent.
        command->AllowDownload = true;
        command->OnProgress = OnDownloadProgress;
        co_await downloader->Download(command, 0, this);
        // Erased only after the attempt, so that a stop during it leaves the command to be parked.
        // A retry runs as a task of its own, and the loop moves on without it.
        released.Remaining.erase(released.Remaining.begin());
    }
}

void AssetBundleManager::Log(std::string_view message, ELoggingLevel loggingLevel)
{
    if (loggingLevel >= LoggingLevel)
        WriteToLog(loggingLevel, fmt::format("[ABM] {}", message));
}
} // namespace heartwick
