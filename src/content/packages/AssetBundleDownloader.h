#pragma once

#include "content/packages/AssetBundleDownloadCommand.h"

#include <deque>

namespace heartwick
{
class WebRequestWrapper;

// The last links of the chain, one for each content server. It retries a transfer that stalls or finds the server
// busy, and parks one that the player has not agreed to or that failed for good.
class AssetBundleDownloader : public ICommandHandler
{
public:
    static constexpr double MaxStuckTimeoutSeconds = 3;
    static constexpr int MaxRetryCount = 3;
    static constexpr int RetryWaitSeconds = 1;
    static constexpr int MaxSimultaneousDownloads = 100;

    // `next` is null for the last content server.
    AssetBundleDownloader(std::shared_ptr<ICommandHandler> next, std::string uri);

    void Handle(DownloadCommandPtr command, Ref<AssetBundleManager> manager) override;
    // One attempt, outside the limit on simultaneous transfers. A retry is a new attempt, which it does not wait for.
    AsyncTask Download(DownloadCommandPtr command, int retryCount, Ref<AssetBundleManager> manager);

private:
    struct Attempt
    {
        DownloadCommandPtr Command;
        int RetryCount;
        Ref<AssetBundleManager> Manager;
    };

    void Enqueue(Attempt attempt);
    AsyncTask WorkThroughQueue();
    AsyncTask RetryLater(Attempt attempt);

    std::string UrlOf(const AssetBundleDownloadCommand& command) const;
    void Finish(const Attempt& attempt, const WebRequestWrapper& request);
    void RetryOrGiveUp(const Attempt& attempt, bool worthRetrying);
    void PassOn(const Attempt& attempt);

    std::shared_ptr<ICommandHandler> decorated;
    std::string baseUri;
    int activeDownloads = 0;
    std::deque<Attempt> downloadQueue;
};
} // namespace heartwick
