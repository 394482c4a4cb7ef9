/*
 * Carries one HTTP request from its setup to its result. The setters fill `request`; Send or
 * Download then starts it and looks at the shared `transfer` once a frame until it ends. A local
 * file fills in the same transfer record, so the caller reads status, body and error in one way
 * for both. Headers, body and target file are to be set before the start.
 */
#include "content/WebRequestWrapper.h"

#include "engine/storage/Files.h"

namespace heartwick
{
namespace
{
constexpr std::string_view FileScheme = "file://";
constexpr int HttpOk = 200;
constexpr int HttpNotFound = 404;
} // namespace

WebRequestWrapper::WebRequestWrapper(std::string method, std::string url) : request{std::move(method), std::move(url)}
{
}

WebRequestWrapper::~WebRequestWrapper()
{
    // A finished transfer is not marked as cancelled. The empty transfer made with the object
    // keeps this pointer valid when nothing was ever sent.
    transfer->Cancelled = !transfer->IsDone;
}

void WebRequestWrapper::SetHeaders(const Headers& headers)
{
    const std::pair<const char*, const std::string&> named[] = {{"Content-Encoding", headers.ContentEncoding},
                                                                {"Content-Type", headers.ContentType},
                                                                {"X-Authorization", headers.XAuthorization},
                                                                {"If-Modified-Since", headers.IfModifiedSince}};
    for (const auto& [name, value] : named)
        if (!value.empty())
            request.Headers.emplace_back(name, value);
}

void WebRequestWrapper::SetUploadBody(std::string body)
{
    request.Body = std::move(body);
}

void WebRequestWrapper::SaveTo(std::filesystem::path file, std::int64_t maxBytes)
{
    request.SaveTo = std::move(file);
    request.MaxBytes = maxBytes;
}

AsyncTask WebRequestWrapper::Send()
{
    transfer = Http::Send(request);
    // The wait comes before the test, so at least one frame passes even when the transfer is done
    // at once.
    do
        co_await NextFrame{};
    while (!transfer->IsDone);
}

AsyncTask WebRequestWrapper::Download(double stallSeconds, std::function<void(float)> onProgress)
{
    if (request.Url.starts_with(FileScheme))
    {
        co_await NextFrame{};
        ReadLocalFile(request.Url.substr(FileScheme.size()));
        co_return;
    }

    transfer = Http::Send(request);
    std::int64_t received = 0;
    double lastProgressAt = Clock::UnscaledTime();
    while (!transfer->IsDone)
    {
        // The exchange stores the new count and returns the old one: with 100 held and 250
        // received, 100 is compared with 250 and the stall time starts again.
        if (std::exchange(received, transfer->BytesReceived) != transfer->BytesReceived)
            lastProgressAt = Clock::UnscaledTime();
        if (Clock::UnscaledTime() - lastProgressAt > stallSeconds)
        {
            // The task ends here without waiting for the transfer to finish, so the caller has to
            // ask IsStalled to learn why.
            stalled = transfer->Cancelled = true;
            co_return;
        }
        if (onProgress)
            onProgress(transfer->Progress);
        co_await NextFrame{};
    }
}

std::string WebRequestWrapper::Error() const
{
    // IsHttpError is false when there is a network error, so that text comes first. A reply of 404
    // gives "HTTP 404", and a success gives the transfer's empty text.
    return IsHttpError() ? fmt::format("HTTP {}", transfer->Status) : transfer->NetworkError;
}

void WebRequestWrapper::ReadLocalFile(const std::string& path)
{
    // Set before the checks, so that every way out leaves a finished transfer.
    transfer->IsDone = true;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A folder is refused like a missing file, and both look to the caller like a server's 404.
    if (error || !std::filesystem::is_regular_file(path, error))
    {
        transfer->Status = HttpNotFound;
        return;
    }
    transfer->Status = HttpOk;
    // The size is unsigned and the limit may be signed; std::cmp_greater compares their true
    // values. A file of exactly MaxBytes passes. The failures below keep status 200 and count as
    // network errors.
    if (std::cmp_greater(size, request.MaxBytes))
        transfer->NetworkError = fmt::format("The file is longer than {} bytes", request.MaxBytes);
    else if (request.SaveTo.empty())
        transfer->Body = ReadFile(path).value_or("");
    else if (!std::filesystem::copy_file(path, request.SaveTo, std::filesystem::copy_options::overwrite_existing,
                                         error))
        transfer->NetworkError = fmt::format("Can't copy {}: {}", path, error.message());
}

std::string WithTrailingSlash(std::string url)
{
    if (!url.ends_with('/'))
        url += '/';
    return url;
}
} // namespace heartwick
