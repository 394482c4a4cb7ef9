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

AsyncTask WebRequestWrapper::Send()
{
    transfer = Http::Send(request);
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
        if (std::exchange(received, transfer->BytesReceived) != transfer->BytesReceived)
            lastProgressAt = Clock::UnscaledTime();
        if (Clock::UnscaledTime() - lastProgressAt > stallSeconds)
        {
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
    return IsHttpError() ? fmt::format("HTTP {}", transfer->Status) : transfer->NetworkError;
}

void WebRequestWrapper::ReadLocalFile(const std::string& path)
{
    std::optional<std::string> bytes = ReadFile(path);
    transfer->IsDone = true;
    transfer->Status = bytes ? HttpOk : HttpNotFound;
    transfer->Body = std::move(bytes).value_or("");
}

std::string WithTrailingSlash(std::string url)
{
    if (!url.ends_with('/'))
        url += '/';
    return url;
}
} // namespace heartwick
