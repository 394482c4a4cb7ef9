#pragma once

#include "content/packages/AssetBundleDownloadCommand.h"

namespace heartwick
{
// The second link of the chain: packages downloaded earlier. Any listed version that is cached beats a download.
class AssetBundleCacheDecorator : public ICommandHandler
{
public:
    explicit AssetBundleCacheDecorator(std::shared_ptr<ICommandHandler> next) : decorated(std::move(next)) {}

    void Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager) override;

private:
    std::shared_ptr<ICommandHandler> decorated;
};
} // namespace heartwick
