#pragma once

#include "content/packages/AssetBundleDownloadCommand.h"
#include "core/values/Request.h"

namespace heartwick
{
// The popup that asks the player before packages are downloaded, and shows how the downloads go.
class DownloadContent : public Component
{
public:
    // Run once, when everything has arrived. They stay through a Cancel, and wait for the next download.
    std::vector<Callback<>> OnDownloadComplete;
    // Run once, when the player closes the popup.
    std::vector<Callback<>> OnDownloadCancelled;
    // Brings the popup up. The game's dialogs take turns, so it may wait while another one shows.
    static inline Request<void(Node&)> Present{"DownloadContent::Present"};

    int PendingDownloads() const { return static_cast<int>(downloads.size()); }

    void OnPendingDownload(AssetBundleManager& manager);
    // Also celebrates on a character's row when the downloads finish.
    void OnPendingDownloadFor(AssetBundleManager& manager, Ref<Node> selectedGirl);
    void OnDownloadProgress(AssetBundleManager& manager);

    void ProcessPendingDownloads();
    void Cancel();
    void ListDownloads();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Stage
    {
        Asking,
        Downloading,
        Failed,
    };

    void Show(Stage stage);
    void SetLines(std::string_view first, std::string_view second);
    void Complete();
    void CelebrateGirl();

    Ref<AssetBundleManager> source;
    std::vector<DownloadCommandPtr> downloads;
    Ref<Node> girl;
    // 0 while no countdown runs.
    float secondsUntilFailure = 0;
    float lastProgress = 0;
};
} // namespace heartwick
