/*
 * Completes a command from the packages cached on disk, and hands it to the next handler when no
 * listed version is there. The load runs as a task on the shared runner, and one that yields
 * nothing sends the same command down the chain.
 */
#include "content/packages/AssetBundleCacheDecorator.h"

#include "content/packages/AssetBundleDownloaderRunner.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/PackageCache.h"

namespace heartwick
{
namespace
{
AsyncTask LoadCached(DownloadCommandPtr command, AssetHash version, Ref<AssetBundleManager> manager,
                     std::shared_ptr<ICommandHandler> next)
{
    // With this wait a cached package arrives on a later frame, not inside the call that asked for
    // it.
    co_await NextFrame{};
    if (const PackagePtr package = PackageCache::Load(command->BundleName, version))
    {
        command->OnComplete(package);
        co_return;
    }
    AssetBundleManager::Log(fmt::format("Error downloading Asset Bundle from Cache. URI: {}_{} - Hash: {}",
                                        command->BundleName, version.Hash, version.ToString()),
                            ELoggingLevel::Error);
    next->Handle(command, manager);
}
} // namespace

void AssetBundleCacheDecorator::Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager)
{
    // A zero hash in front names no version to look up, so the cache is skipped.
    const auto version = command->Hashes.front().IsZero()
                             ? std::nullopt
                             : PackageCache::GetCachedHash(command->BundleName, command->Hashes);
    if (version)
        AssetBundleDownloaderRunner::Run(LoadCached(command, *version, manager, decorated));
    else
        decorated->Handle(command, manager);
}
} // namespace heartwick
