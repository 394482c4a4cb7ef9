/*
 * Fetches packages from one content server through a queue that a limited number of tasks work
 * off. Handle queues a command that may be downloaded and parks others with the manager. An
 * attempt ends in Finish or RetryOrGiveUp, which complete the command, queue it again after a
 * pause, or pass it on to the next server. After the last server the command is parked and
 * answered with null.
 */
#include "content/packages/AssetBundleDownloader.h"

#include "content/WebRequestWrapper.h"
#include "content/packages/AssetBundleDownloaderRunner.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/PackageCache.h"

namespace heartwick
{
namespace
{
constexpr int HttpServiceUnavailable = 503;
// Even the last byte of a reply doesn't make it a package.
constexpr float MaxUnfinishedProgress = 0.999f;

void LogFailure(const std::string& url, std::string_view reason)
{
    AssetBundleManager::Log(fmt::format("Error downloading [{}]: {}", url, reason), ELoggingLevel::Error);
}

void ReportProgress(AssetBundleDownloadCommand& command, float progress, const Ref<AssetBundleManager>& manager)
{
    // The value is stored even when the manager is gone, as IsFinished depends on it. Only the
    // callback needs a live manager.
    command.Progress = progress;
    if (manager)
        Log::Guard("Download progress", [&] { command.OnProgress(*manager); });
}
} // namespace

AssetBundleDownloader::AssetBundleDownloader(std::shared_ptr<ICommandHandler> next, std::string uri)
    : decorated(std::move(next)), baseUri(WithTrailingSlash(std::move(uri)))
{
}

void AssetBundleDownloader::Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager)
{
    // A parked command is not completed here, so its request stays in progress. Passing false
    // raises OnDownloadPending.
    if (command->AllowDownload)
        Enqueue({command, 0, manager});
    else if (manager)
        manager->AddPendingDownload(UrlOf(*command), command, command->Hashes.front(), false);
}

void AssetBundleDownloader::Enqueue(Attempt attempt)
{
    // Queued before a slot starts, because WorkThroughQueue ends as soon as it finds the queue
    // empty. When the slots are full, a running one picks the attempt up later.
    downloadQueue.push_back(std::move(attempt));
    if (activeDownloads < MaxSimultaneousDownloads)
        AssetBundleDownloaderRunner::Run(WorkThroughQueue());
}

// One slot. Like every task here it keeps the downloader alive, since the manager may build a new chain meanwhile.
AsyncTask AssetBundleDownloader::WorkThroughQueue()
{
    const auto self = shared_from_this();
    ++activeDownloads;
    while (!downloadQueue.empty())
    {
        // Taken off the queue before the wait, so that no other slot starts the same attempt.
        const Attempt attempt = std::move(downloadQueue.front());
        downloadQueue.pop_front();
        co_await Download(attempt.Command, attempt.RetryCount, attempt.Manager);
    }
    --activeDownloads;
}

AsyncTask AssetBundleDownloader::RetryLater(Attempt attempt)
{
    const auto self = shared_from_this();
    // The pause takes up no slot, and the retry then joins the back of the queue.
    co_await Seconds{RetryWaitSeconds};
    ++attempt.RetryCount;
    Enqueue(attempt);
}

// The caller must keep the downloader alive during the wait: WorkThroughQueue does it with self,
// ProcessPendingDownloadsAsync with its own pointer.
AsyncTask AssetBundleDownloader::Download(DownloadCommandPtr command, int retryCount, Ref<AssetBundleManager> manager)
{
    const Attempt attempt{command, retryCount, manager};
    const std::string url = UrlOf(*command);
    // A share of 1 is reported as 0.999, so IsFinished stays false until Finish has a package.
    const std::function<void(float)> onProgress = [&](float share) {
        ReportProgress(*command, std::min(share, MaxUnfinishedProgress), manager);
    };
    WebRequestWrapper request("GET", url);
    request.SaveTo(PackageCache::DownloadFile(), PackageCache::MaxDownloadBytes);
    co_await request.Download(MaxStuckTimeoutSeconds, onProgress);

    // A stall is worth a retry, but of the HTTP errors only 503 is. Other errors go to Finish,
    // which treats them as a refusal.
    if (request.IsStalled())
    {
        LogFailure(url, "Download stalled");
        RetryOrGiveUp(attempt, true);
    }
    else if (request.IsHttpError())
    {
        LogFailure(url, fmt::format("[{}] [{}]", request.ResponseCode(), request.Error()));
        RetryOrGiveUp(attempt, request.ResponseCode() == HttpServiceUnavailable);
    }
    else
        Finish(attempt, request);
    std::error_code error;
    std::filesystem::remove(request.SavedFile(), error);
}

std::string AssetBundleDownloader::UrlOf(const AssetBundleDownloadCommand& command) const
{
    // Only the first version is ever fetched. For the bundle cats with hash 1f3a the address ends
    // in cats_1f3a, and with a zero hash in cats.
    const AssetHash& version = command.Hashes.front();
    return baseUri + command.BundleName + (version.IsZero() ? "" : "_" + version.Hash);
}

void AssetBundleDownloader::Finish(const Attempt& attempt, const WebRequestWrapper& request)
{
    AssetBundleDownloadCommand& command = *attempt.Command;
    const PackageCache::Admission admission =
        request.IsError() ? PackageCache::Admission{nullptr, request.Error()}
                          : PackageCache::Admit(command.BundleName, command.Hashes.front(), request.SavedFile());
    if (admission.Package)
    {
        // Progress reaches 1 before the callbacks run, which keeps ReleasedDownloads from parking
        // the command again.
        ReportProgress(command, 1, attempt.Manager);
        command.OnComplete(admission.Package);
        return;
    }
    // The next server may well have the package.
    AssetBundleManager::Log(fmt::format("Error downloading [{}]: [{}]", UrlOf(command), admission.Refusal),
                            decorated ? ELoggingLevel::Warning : ELoggingLevel::Error);
    PassOn(attempt);
}

void AssetBundleDownloader::RetryOrGiveUp(const Attempt& attempt, bool worthRetrying)
{
    const std::string url = UrlOf(*attempt.Command);
    // Counts start at 0, so a limit of 3 allows four attempts: 0, 1, 2 and 3. An error not worth
    // retrying gives up at once.
    if (worthRetrying && attempt.RetryCount < MaxRetryCount)
    {
        AssetBundleManager::Log(fmt::format("Retrying [{}] in [{}] seconds...", url, RetryWaitSeconds),
                                ELoggingLevel::Warning);
        AssetBundleDownloaderRunner::Run(RetryLater(attempt));
        return;
    }
    Log::Error("[AssetBundleDownloader] Reached maximum download retries for {}", url);
    PassOn(attempt);
}

void AssetBundleDownloader::PassOn(const Attempt& attempt)
{
    const DownloadCommandPtr& command = attempt.Command;
    if (decorated)
    {
        decorated->Handle(command, attempt.Manager);
        return;
    }
    // Parked before the callbacks run, so that whoever hears of the failure already finds the
    // command among the pending ones.
    if (attempt.Manager)
        attempt.Manager->AddPendingDownload(UrlOf(*command), command, command->Hashes.front(), true);
    ReportProgress(*command, 0, attempt.Manager);
    command->OnComplete(nullptr);
}
} // namespace heartwick
