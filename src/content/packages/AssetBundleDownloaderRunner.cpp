/*
 * Starts tasks on one persistent component, which is created on first use and again if it has
 * since been destroyed.
 */
#include "content/packages/AssetBundleDownloaderRunner.h"

#include "content/Persistent.h"

namespace heartwick
{
void AssetBundleDownloaderRunner::Run(AsyncTask task)
{
    static Ref<AssetBundleDownloaderRunner> instance;
    if (!instance)
        instance = CreatePersistent<AssetBundleDownloaderRunner>("AssetBundleDownloaderRunner");
    instance->StartTask(std::move(task));
}
} // namespace heartwick
