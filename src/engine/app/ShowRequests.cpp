/*
 * Passes a short request and its answer between two processes that use the same data folder, over
 * a Unix stream socket. Both sides build the same Address from the program and folder, so they
 * find each other without sharing anything else. The listening side runs one thread that waits on
 * the socket and on a pipe, and the destructor writes to the pipe to end it.
 */
#include "engine/app/ShowRequests.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace engine
{

namespace
{

constexpr std::string_view Request = "show\n";
constexpr std::string_view Answer = "shown\n";
constexpr int AnswerWaitSeconds = 2;

// The program's name and the folder's, in the abstract namespace, so that no file is left behind and no folder's path
// is too long for a socket's name.
struct Address
{
    Address(const std::string& program, const std::filesystem::path& dataFolder)
    {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, error);
        // The name is cut to 64 characters and the hash is 16 digits, so an ASCII name takes at
        // most 64 + 1 + 16 = 81 bytes of sun_path. If the path can't be resolved, the folder is
        // hashed as given.
        const std::string name =
            fmt::format("{:.64}-{:016x}", program, std::hash<std::string>{}((error ? dataFolder : folder).string()));
        Socket.sun_family = AF_UNIX;
        // Byte 0 stays zero, which is what marks a name as abstract on Linux.
        std::memcpy(Socket.sun_path + 1, name.data(), name.size());
        // The length must be exact, because in an abstract name trailing zero bytes would count as
        // part of it.
        Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    }

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&Socket); }

    sockaddr_un Socket{};
    socklen_t Length = 0;
};

} // namespace

ShowRequests::ShowRequests(const std::string& program, const std::filesystem::path& dataFolder,
                           std::function<void()> handler)
    : onRequest(std::move(handler))
{
    const Address address(program, dataFolder);
    listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::array<int, 2> stop{-1, -1};
    if (listening < 0 || bind(listening, address.Get(), address.Length) != 0 || listen(listening, 4) != 0 ||
        pipe2(stop.data(), O_CLOEXEC) != 0)
    {
        // The game runs as well without; a second start then only says that it is running.
        Log::Info("A second start of the game can't find this one: {}", std::strerror(errno));
        return;
    }
    stopRead = stop[0];
    stopWrite = stop[1];
    // Started last, since Listen reads the descriptors set above.
    listener = std::thread([this] { Listen(); });
}

ShowRequests::~ShowRequests()
{
    if (listener.joinable())
    {
        // Wakes the poll in Listen. The join comes before the closing, so the thread never waits
        // on a closed descriptor, but it does wait for a handler still running.
        [[maybe_unused]] const auto written = write(stopWrite, "x", 1);
        listener.join();
    }
    for (const int descriptor : {listening, stopRead, stopWrite})
        if (descriptor >= 0)
            close(descriptor);
}

void ShowRequests::Listen()
{
    while (true)
    {
        std::array<pollfd, 2> waiting{{{listening, POLLIN, 0}, {stopRead, POLLIN, 0}}};
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            return;
        // Checked before the socket, so stopping wins over a waiting caller. After an interrupted
        // poll both revents are still zero and the loop starts over.
        if (waiting[1].revents)
            return;
        if (!(waiting[0].revents & POLLIN))
            continue;
        const int caller = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0)
            continue;
        const timeval patience{AnswerWaitSeconds, 0};
        // Keeps a silent caller from holding up the thread, and with it the destructor, for good.
        setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, Request.size()> received{};
        if (recv(caller, received.data(), received.size(), MSG_WAITALL) == std::ssize(received) &&
            std::string_view(received.data(), received.size()) == Request)
        {
            // Runs on the listener's thread, and the answer goes out only after it returns. A
            // handler slower than the caller's two-second wait makes AskRunningCopy return false.
            onRequest();
            send(caller, Answer.data(), Answer.size(), MSG_NOSIGNAL);
        }
        close(caller);
    }
}

bool ShowRequests::AskRunningCopy(const std::string& program, const std::filesystem::path& dataFolder)
{
    const Address address(program, dataFolder);
    const int running = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (running < 0)
        return false;
    const timeval patience{AnswerWaitSeconds, 0};
    setsockopt(running, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::array<char, Answer.size()> received{};
    // Each step runs only if the one before it succeeded, so any failure, short reply or timeout
    // ends as false.
    const bool shown = connect(running, address.Get(), address.Length) == 0 &&
                       send(running, Request.data(), Request.size(), MSG_NOSIGNAL) == std::ssize(Request) &&
                       recv(running, received.data(), received.size(), MSG_WAITALL) == std::ssize(received) &&
                       std::string_view(received.data(), received.size()) == Answer;
    close(running);
    return shown;
}

} // namespace engine
