/*
 * Runs the download popup from the question to the result. OnPendingDownload takes over the
 * manager's pending commands and asks; ProcessPendingDownloads starts them and a countdown.
 * OnDownloadProgress measures the commands and renews the countdown while they move, and Update
 * shows the failure when it runs out. The list of commands outlives both a failure and a Cancel,
 * so downloads that finish later still lead to Complete.
 */
#include "content/packages/DownloadContent.h"

#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/LocalizationContext.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/values/DeveloperFeed.h"
#include "engine/particles/ParticleSystem.h"

namespace heartwick
{
namespace
{
constexpr float ProgressTimeoutSeconds = 6;
// A smaller move of the bar does not count as progress.
constexpr float NoticeableProgress = 0.01f;
constexpr float DeveloperPopupSeconds = 10;

std::int64_t TotalSize(const std::vector<DownloadCommandPtr>& downloads)
{
    std::int64_t total = 0;
    for (const DownloadCommandPtr& download : downloads)
        total += download->Size;
    return total;
}

// Weighs each download by its size: 100 bytes half done and 300 bytes done give 350 / 400 = 0.875.
// Without any known size the result is 0, which is why completion is judged by IsFinished and not
// by this number.
float CombinedProgress(const std::vector<DownloadCommandPtr>& downloads)
{
    double done = 0;
    for (const DownloadCommandPtr& download : downloads)
        done += download->Progress * static_cast<double>(download->Size);
    const std::int64_t total = TotalSize(downloads);
    return total > 0 ? static_cast<float>(done / static_cast<double>(total)) : 0;
}

// An action that is added meanwhile waits for the next time.
void RunOnce(std::vector<Callback<>>& actions)
{
    for (const Callback<>& action : std::exchange(actions, {}))
        action();
}
} // namespace

void DownloadContent::OnEnable()
{
    At<Button>("Background Transparent").SetTransition(Button::Transition::Tint);
    // Picks up downloads that became pending before the popup was enabled.
    if (GameState::AssetManager)
        OnPendingDownload(*GameState::AssetManager);
    At("Dialog/Bottom/List Button").SetActive(VantrelIntegration::IsTestDevice());
}

void DownloadContent::OnDisable()
{
    // Stops the countdown, so that a popup enabled again does not go on with an old one.
    secondsUntilFailure = 0;
}

void DownloadContent::OnPendingDownload(AssetBundleManager& manager)
{
    if (manager.PendingDownloads.empty())
        return;

    source = manager;
    girl = nullptr;
    downloads.clear();
    // Keeps its own list, so that progress is measured against the same set even if the manager's
    // list changes.
    for (const auto& pending : manager.PendingDownloads)
        downloads.push_back(pending.Command);

    const std::string amount = NumberFormatter::ToSizePrefix(static_cast<double>(TotalSize(downloads)));
    SetLines(LocalizationContext("Download requires:", "download_requires").GetText(),
             Format(LocalizationContext("{0}Bytes", "download_size").GetText(), amount));
    Show(Stage::Asking);
    GetNode().SetAsLastSibling();
    Present(GetNode());
}

void DownloadContent::OnPendingDownloadFor(AssetBundleManager& manager, Ref<Node> selectedGirl)
{
    OnPendingDownload(manager);
    // Set afterwards, because OnPendingDownload clears the row.
    girl = std::move(selectedGirl);
}

void DownloadContent::ProcessPendingDownloads()
{
    if (!source)
        return;
    Show(Stage::Downloading);
    // Reset before the task starts, so that nothing it reports is wiped out.
    lastProgress = 0;
    At<Image>("Dialog/Bottom/Progress/Fill").SetFillAmount(0);
    At<Button>("Background Transparent").SetTransition(Button::Transition::None);
    StartTask(source->ProcessPendingDownloadsAsync());
}

void DownloadContent::OnDownloadProgress(AssetBundleManager&)
{
    // Complete empties the list, so a late report ends here. Without this check, all_of would be
    // true for the empty list and complete a second time.
    if (downloads.empty())
        return;

    const float progress = CombinedProgress(downloads);
    // Compared with the last move that counted, not the last report, so slow progress adds up:
    // from 0.100, a report of 0.106 is ignored but 0.112 counts.
    if (std::abs(progress - lastProgress) > NoticeableProgress)
    {
        lastProgress = progress;
        // While the accept button shows, the player has not answered yet, and no countdown may
        // start.
        if (IsActiveAndEnabled() && !At("Dialog/Bottom/Accept Button").ActiveSelf())
            secondsUntilFailure = ProgressTimeoutSeconds;
    }
    At<Image>("Dialog/Bottom/Progress/Fill").SetFillAmount(progress);
    if (std::ranges::all_of(downloads, &AssetBundleDownloadCommand::IsFinished))
        Complete();
}

void DownloadContent::Update()
{
    if (secondsUntilFailure <= 0)
        return;
    secondsUntilFailure -= Clock::DeltaTime();
    if (secondsUntilFailure > 0)
        return;
    // Show also sets the countdown to 0, so the failure is announced once.
    Show(Stage::Failed);
    SetLines(LocalizationContext("Sorry, we failed to complete the download", "download_failed").GetText(),
             LocalizationContext("We'll keep trying in the background", "download_keep_trying").GetText());
}

void DownloadContent::Cancel()
{
    GetNode().SetActive(false);
    RunOnce(OnDownloadCancelled);
}

void DownloadContent::ListDownloads()
{
    if (!source)
        return;
    for (const auto& pending : source->PendingDownloads)
    {
        Log::Warning(pending.Uri);
        DeveloperFeed::Noted.Invoke({"Download", pending.Uri, DeveloperPopupSeconds});
    }
}

void DownloadContent::Show(Stage stage)
{
    // Every change of stage sets the countdown anew, and only Downloading leaves it running.
    secondsUntilFailure = stage == Stage::Downloading ? ProgressTimeoutSeconds : 0;
    At("Dialog/Bottom/Later Button").SetActive(stage == Stage::Asking);
    At("Dialog/Bottom/Accept Button").SetActive(stage == Stage::Asking);
    At("Dialog/Bottom/Progress").SetActive(stage == Stage::Downloading);
    At("Dialog/Bottom/Failed Button").SetActive(stage == Stage::Failed);
}

void DownloadContent::SetLines(std::string_view first, std::string_view second)
{
    At<Label>("Dialog/Size 1").SetText(first);
    At<Label>("Dialog/Size 2").SetText(second);
}

void DownloadContent::Complete()
{
    // Emptied before the actions run, so they see no pending downloads and may start new ones.
    downloads.clear();
    GetNode().SetActive(false);
    CelebrateGirl();
    RunOnce(OnDownloadComplete);
}

void DownloadContent::CelebrateGirl()
{
    // Taken out of the field, so a row is celebrated at most once.
    const Ref<Node> row = std::exchange(girl, nullptr);
    if (!row)
        return;
    const Ref<Node> pending = row->Find("Download Pending");
    const Ref<Node> unlock = row->Find("Unlock System");
    // A row whose pending mark still shows is not ready, and gets no celebration.
    if (!pending)
        Log::Error("[DownloadContent] Download pending was null!");
    else if (pending->ActiveSelf())
        return;
    else if (!unlock)
        Log::Error("[DownloadContent] Unlock system was null!");
    else if (const Ref<ParticleSystem> particles = unlock->Get<ParticleSystem>())
        particles->Play();
    else
        Log::Error("[DownloadContent] Particle system was null!");
}
} // namespace heartwick
