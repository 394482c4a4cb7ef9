/*
 * Serves packages from the files shipped with the game and passes on to the next handler whatever
 * they cannot supply.
 */
#include "content/packages/StreamingAssetsBundleDownloadDecorator.h"

#include "content/packages/AssetBundleDownloaderRunner.h"
#include "engine/app/Application.h"

namespace heartwick
{
namespace
{
// Holds the next handler itself, so it can finish even if the chain is rebuilt while it waits.
AsyncTask LoadShipped(DownloadCommandPtr command, Ref<AssetBundleManager> manager,
                      std::shared_ptr<ICommandHandler> next)
{
    for (const AssetHash& version : command->Hashes)
    {
        if (!version.BuiltIn)
            continue;
        // Gives up a frame before opening each file, so the command is not completed from inside
        // Handle.
        co_await NextFrame{};
        const std::string file = fmt::format("{}_{}.bundle", command->BundleName, version.Hash);
        if (const PackagePtr package = Package::Open(ShippedFilesFolder() / AssetBundleManager::PlatformName / file))
        {
            command->OnComplete(package);
            co_return;
        }
    }
    next->Handle(command, manager);
}
} // namespace

void StreamingAssetsBundleDownloadDecorator::Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager)
{
    // The package named after the platform itself skips the shipped files under either strategy.
    if (currentStrategy == PrioritizationStrategy::PrioritizeStreamingAssets &&
        command->BundleName != AssetBundleManager::PlatformName)
        AssetBundleDownloaderRunner::Run(LoadShipped(command, manager, decorated));
    else
        decorated->Handle(command, manager);
}

std::filesystem::path ShippedFilesFolder()
{
    return Application::ContentFolder() / "shipped";
}
} // namespace heartwick
