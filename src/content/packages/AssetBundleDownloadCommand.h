#pragma once

#include "content/packages/AssetHash.h"
#include "core/Prelude.h"
#include "engine/storage/Package.h"

namespace heartwick
{
class AssetBundleManager;

// One request for a package, as it travels down the chain of handlers.
struct AssetBundleDownloadCommand
{
    std::string BundleName;
    // Never empty.
    std::vector<AssetHash> Hashes;
    Callback<PackagePtr> OnComplete;
    // Set only for a download that the player agreed to.
    Callback<AssetBundleManager&> OnProgress;
    // Whether the content server may be asked without the player's consent.
    bool AllowDownload = false;
    std::int64_t Size = 0;
    // Exactly 1 only once a transfer has yielded the package.
    float Progress = 0;

    bool IsFinished() const { return Progress == 1; }
};

using DownloadCommandPtr = std::shared_ptr<AssetBundleDownloadCommand>;

// One link of the chain: it completes a command, or hands it to the link behind it.
class ICommandHandler : public std::enable_shared_from_this<ICommandHandler>
{
public:
    virtual ~ICommandHandler() = default;
    virtual void Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager) = 0;
};
} // namespace heartwick
