/*
 * Runs HTTP requests on libcurl's multi interface without a thread of its own. Send creates a job
 * and returns the transfer that it shares with the caller; Pump then has to be called regularly to
 * move bytes, publish progress and run the callbacks of finished jobs. WaitForLoopback moves bytes
 * too, but leaves publishing and callbacks to the next Pump. The jobs live in one client, which
 * has no lock, so the calls belong on one thread.
 */
#include "engine/net/Http.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <curl/curl.h>

namespace engine::Http
{

namespace
{

constexpr long ReceiveBufferBytes = 512 << 10;
constexpr int PollMilliseconds = 20;

// One request and the library's side of it.
struct Job
{
    HttpRequest Request;
    // Shared with the caller, who can go on reading the result after the job is gone.
    std::shared_ptr<HttpTransfer> Transfer = std::make_shared<HttpTransfer>();
    Callback<const HttpTransfer&> OnDone;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{nullptr, curl_slist_free_all};
    // Declared after Request and Headers, which it points into, and therefore destroyed before
    // them.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Handle{nullptr, curl_easy_cleanup};
    std::string Received;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> File{nullptr, std::fclose};
    std::int64_t BytesReceived = 0;
    std::string Failure;
    bool Finished = false;
    // A request that has outlasted one wait is not waited for again.
    bool WorthWaiting = false;
};

// libcurl passes 1 as the unnamed size, so `count` is in bytes. Returning another number makes it
// end the transfer, and the reason is left in Failure for Finish to keep. With MaxBytes 100 and 90
// received, a block of 20 is refused whole.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
{
    Job& job = *static_cast<Job*>(target);
    const auto size = static_cast<std::int64_t>(count);
    if (job.BytesReceived + size > job.Request.MaxBytes)
    {
        job.Failure = fmt::format("The reply is longer than {} bytes", job.Request.MaxBytes);
        return 0;
    }
    // A file that couldn't be opened in Start is reported here, once the first bytes arrive.
    if (job.Request.SaveTo.empty())
        job.Received.append(bytes, count);
    else if (!job.File || std::fwrite(bytes, 1, count, job.File.get()) != count)
    {
        job.Failure = fmt::format("Can't write {}", job.Request.SaveTo.string());
        return 0;
    }
    job.BytesReceived += size;
    return count;
}

void Configure(Job& job, bool loopback)
{
    CURL* handle = job.Handle.get();
    const HttpRequest& request = job.Request;
    curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
    // Plain http is allowed only to this machine; elsewhere libcurl refuses it.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving a request up waits, within the frame, for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps this address until the transfer ends, so a Job must not move in memory.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &job);
    if (loopback)
    {
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        // An idle connection would hold one of the local server's threads.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.Method == "POST")
    {
        // With the size given, the body may contain zero bytes. libcurl doesn't copy it, so
        // Request.Body must stay unchanged while the request runs.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.Body.data());
    }

    // A name without a value removes that header. Otherwise libcurl may hold back a large body
    // while it waits for the server's go-ahead.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    // A line break in a value would start a new header line, so such a header is left out.
    for (const auto& [name, value] : request.Headers)
        if (value.find_first_of("\r\n") == value.npos)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    job.Headers.reset(headers);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

// Copies the library's view of a job into what the game sees.
void Publish(Job& job)
{
    HttpTransfer& transfer = *job.Transfer;
    curl_off_t length = 0;
    curl_easy_getinfo(job.Handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer.BytesReceived = job.BytesReceived;
    // The length is -1 while unknown, and Progress then stays as it was. 50 bytes of 200 give
    // 0.25.
    if (length > 0)
        transfer.Progress = static_cast<float>(transfer.BytesReceived) / static_cast<float>(length);
    if (!job.Finished)
        return;

    long status = 0;
    curl_easy_getinfo(job.Handle.get(), CURLINFO_RESPONSE_CODE, &status);
    transfer.Status = static_cast<int>(status);
    // An HTTP error status is no network error: a 404 leaves this empty and shows in Status alone.
    transfer.NetworkError = job.Failure;
    transfer.Body = std::move(job.Received);
    transfer.IsDone = true;
    if (job.Failure.empty())
        transfer.Progress = 1;
}

// Every request under way, oldest first.
class Client
{
public:
    ~Client()
    {
        // Handles have to leave the multi handle before either is cleaned up. `jobs` is declared
        // after `multi`, so it is destroyed first.
        for (const auto& job : jobs)
            curl_multi_remove_handle(multi.get(), job->Handle.get());
    }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request, Callback<const HttpTransfer&> onDone)
    {
        // The job sits on the heap, so this reference and the address given to libcurl hold when
        // the vector grows.
        Job& job = *jobs.emplace_back(std::make_unique<Job>());
        job.Request = std::move(request);
        job.OnDone = std::move(onDone);
        // An existing file is emptied at once, before any reply. A failed open isn't reported
        // until Receive or Finish.
        if (!job.Request.SaveTo.empty())
            job.File.reset(std::fopen(job.Request.SaveTo.c_str(), "wb"));
        job.Handle.reset(curl_easy_init());
        job.WorthWaiting = IsLoopback(job.Request.Url);
        Configure(job, job.WorthWaiting);
        if (!multi)
            multi.reset(curl_multi_init());
        curl_multi_add_handle(multi.get(), job.Handle.get());
        return job.Transfer;
    }

    void Pump()
    {
        if (jobs.empty())
            return;
        Work();
        // Finished jobs leave the list before callbacks run, because a callback may call Send and
        // grow `jobs`. The moved-out entries are null until the erase.
        std::vector<std::unique_ptr<Job>> finished;
        for (auto& job : jobs)
        {
            Publish(*job);
            if (job->Finished)
                finished.push_back(std::move(job));
        }
        std::erase(jobs, nullptr);
        // Asked just before each callback, so a reply can still cancel a later one in the same
        // round.
        for (const auto& job : finished)
            if (!job->Transfer->Cancelled)
                Log::Guard("A network reply", [&] { job->OnDone(*job->Transfer); });
    }

    void WaitForLoopback(double seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const auto isAwaited = [](const auto& job) { return job->WorthWaiting && !job->Finished; };
        // Each round waits at most 20 milliseconds for activity, so the deadline can be overrun by
        // about that much plus the work itself.
        while (std::ranges::any_of(jobs, isAwaited) && std::chrono::steady_clock::now() < deadline)
        {
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
            Work();
        }
        for (const auto& job : jobs)
            job->WorthWaiting = false;
    }

    std::function<void(const HttpRequest&)> Observer;

private:
    void Work()
    {
        // Cancelled jobs are ended first, so that libcurl does no more work for them below.
        for (const auto& job : jobs)
            if (job->Transfer->Cancelled)
                Finish(*job, "Cancelled");
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
        {
            // Copied out now, since removing the handle in Finish invalidates the message.
            const CURLcode result = message->data.result;
            const auto job = std::ranges::find(jobs, message->easy_handle, [](auto& j) { return j->Handle.get(); });
            Finish(**job, result == CURLE_OK ? "" : curl_easy_strerror(result));
        }
    }

    // Ends the transfer but keeps the job and its handle, because Publish still reads the status
    // from them.
    void Finish(Job& job, std::string failure)
    {
        job.Finished = true;
        // Our own reason for ending a transfer says more than the library's.
        if (job.Failure.empty())
            job.Failure = std::move(failure);
        curl_multi_remove_handle(multi.get(), job.Handle.get());
        if (!job.Request.SaveTo.empty())
        {
            // Closing writes out what is still buffered, so a full disk may show only here.
            // release() keeps the owner from closing the file again.
            const bool written = job.File && std::fclose(job.File.release()) == 0;
            if (!written && job.Failure.empty())
                job.Failure = fmt::format("Can't write {}", job.Request.SaveTo.string());
            // A failed download leaves no partial file behind. The error code overload keeps the
            // removal from throwing, for example when the file was never created.
            if (!job.Failure.empty())
            {
                std::error_code ignored;
                std::filesystem::remove(job.Request.SaveTo, ignored);
            }
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::vector<std::unique_ptr<Job>> jobs;
};

Client& GetClient()
{
    static Client client;
    return client;
}

} // namespace

std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback<const HttpTransfer&> onDone)
{
    // The observer must see the request before it is moved into the job.
    if (GetClient().Observer)
        GetClient().Observer(request);
    return GetClient().Start(std::move(request), std::move(onDone));
}

// libcurl's own parser finds the host, so a URL that merely contains "localhost" elsewhere doesn't
// count. One that can't be parsed gives false.
bool IsLoopback(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    const std::string host = part;
    curl_free(part);

    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Names are compared as text and not looked up. The parser keeps the brackets around an IPv6
    // address.
    return host == "localhost" || host == "[::1]";
}

void Pump()
{
    GetClient().Pump();
}

void WaitForLoopback(double seconds)
{
    GetClient().WaitForLoopback(seconds);
}

void SetObserver(std::function<void(const HttpRequest&)> observer)
{
    // Replaces the previous observer; an empty function turns observing off.
    GetClient().Observer = std::move(observer);
}

} // namespace engine::Http
