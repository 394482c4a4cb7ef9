#pragma once

#include "core/Prelude.h"
#include "engine/net/Http.h"

namespace heartwick
{
// One HTTP request of the game. Destroying it gives the transfer up, so a request ends with the task that holds it.
class WebRequestWrapper
{
public:
    // A header whose value is empty is not sent.
    struct Headers
    {
        std::string ContentEncoding;
        std::string ContentType;
        std::string XAuthorization;
        std::string IfModifiedSince;
    };

    WebRequestWrapper(std::string method, std::string url);
    WebRequestWrapper(const WebRequestWrapper&) = delete;
    WebRequestWrapper& operator=(const WebRequestWrapper&) = delete;
    ~WebRequestWrapper();

    void SetHeaders(const Headers& headers);
    void SetUploadBody(std::string body);
    // The reply goes to the file, which is removed again when the transfer fails, and may be no longer than so many
    // bytes; `Body` stays empty.
    void SaveTo(std::filesystem::path file, std::int64_t maxBytes);

    // Sends the request and waits for its end, however long that takes.
    AsyncTask Send();
    // For content, which may also lie behind a "file://" URL. Gives up once no byte has come for so many seconds;
    // until then `onProgress` hears the share received, once a frame.
    AsyncTask Download(double stallSeconds, std::function<void(float)> onProgress);

    bool IsStalled() const { return stalled; }
    bool IsNetworkError() const { return !transfer->NetworkError.empty(); }
    bool IsHttpError() const { return transfer->IsDone && !IsNetworkError() && !transfer->Succeeded(); }
    bool IsError() const { return !transfer->Succeeded(); }
    // 0 when no reply came.
    int ResponseCode() const { return transfer->Status; }
    std::string Error() const;
    const std::string& Body() const { return transfer->Body; }
    const std::filesystem::path& SavedFile() const { return request.SaveTo; }

private:
    void ReadLocalFile(const std::string& path);

    HttpRequest request;
    std::shared_ptr<HttpTransfer> transfer = std::make_shared<HttpTransfer>();
    bool stalled = false;
};

std::string WithTrailingSlash(std::string url);
} // namespace heartwick
