#pragma once

#include "engine/base/Callback.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine
{

struct HttpRequest
{
    // What is held of a reply in memory.
    static constexpr std::int64_t MaxReplyBytes = 16 << 20;

    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // When given, the reply's body goes to this file as it comes, and not into memory. The file is made anew, and
    // removed again when the transfer fails.
    std::filesystem::path SaveTo;
    // A longer reply ends the transfer with a network error.
    std::int64_t MaxBytes = MaxReplyBytes;
};

// A request under way. It changes only between frames, on the main thread.
struct HttpTransfer
{
    bool IsDone = false;
    // 0 when no reply came.
    int Status = 0;
    // Empty for a reply that went to a file.
    std::string Body;
    // Why the network failed, a reply cut short included; empty when a whole reply came, whatever its status.
    std::string NetworkError;
    std::int64_t BytesReceived = 0;
    // From 0 to 1, when the server tells the length.
    float Progress = 0;
    // Set it to give up: the transfer ends with a network error and calls nothing back.
    bool Cancelled = false;

    bool Succeeded() const { return IsDone && NetworkError.empty() && Status >= 200 && Status < 300; }
};

// Certificates are verified, and plain HTTP is refused except to this machine. No frame waits for the network.
namespace Http
{

// The reply comes on a later frame: poll the transfer, or give a callback.
std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback<const HttpTransfer&> onDone = {});
bool IsLoopback(const std::string& url);

// For the main loop.
void Pump();
// Blocks until no request to this machine is under way, or for so long; for a last upload, and for repeatable runs.
void WaitForLoopback(double seconds);
// Shows every request to a test.
void SetObserver(std::function<void(const HttpRequest&)> observer);

} // namespace Http

} // namespace engine
