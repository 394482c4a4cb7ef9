#pragma once

#include "content/packages/AssetBundleManager.h"

namespace heartwick
{
// The first link of the chain: the package files that ship with the game.
class StreamingAssetsBundleDownloadDecorator : public ICommandHandler
{
public:
    StreamingAssetsBundleDownloadDecorator(std::shared_ptr<ICommandHandler> next, PrioritizationStrategy strategy)
        : decorated(std::move(next)), currentStrategy(strategy)
    {
    }

    void Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager) override;

private:
    std::shared_ptr<ICommandHandler> decorated;
    PrioritizationStrategy currentStrategy;
};

std::filesystem::path ShippedFilesFolder();
} // namespace heartwick
