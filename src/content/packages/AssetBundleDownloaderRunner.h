#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Runs the tasks of the download chain, which must outlive the scene that asked for a package.
class AssetBundleDownloaderRunner : public Component
{
public:
    static void Run(AsyncTask task);
};
} // namespace heartwick
