#include "HttpServer.h"

#include <algorithm>
#include <array>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <string_view>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server
{
namespace
{
constexpr int EventsAtOnce = 64;
constexpr int LookForLateEveryMs = 250;

void Close(int socket)
{
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

// The library's own queue would give each connection a worker from the moment it is accepted.
class RunAtOnce : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override {}
};

enum class Head
{
    Whole,
    Partial,
    Never,
};

Head LookAtHead(int socket)
{
    std::array<char, HttpServer::MaxHeadBytes> bytes{};
    const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Head::Partial : Head::Never;
    if (count == 0)
        return Head::Never;
    if (std::string_view(bytes.data(), static_cast<std::size_t>(count)).find("\r\n\r\n") != std::string_view::npos)
        return Head::Whole;
    return static_cast<std::size_t>(count) == bytes.size() ? Head::Never : Head::Partial;
}
} // namespace

HttpServer::HttpServer() : poller(epoll_create1(EPOLL_CLOEXEC)), stopSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (poller < 0 || stopSignal < 0)
        throw std::runtime_error("Can't watch connections.");
    epoll_event stop{.events = EPOLLIN, .data = {.fd = stopSignal}};
    epoll_ctl(poller, EPOLL_CTL_ADD, stopSignal, &stop);
    new_task_queue = [] { return new RunAtOnce; };
    watcher = std::thread([this] { Watch(); });
    for (std::size_t worker = 0; worker < Workers; ++worker)
        workers.emplace_back([this] { Work(); });
}

HttpServer::~HttpServer()
{
    StopConnections();
    close(poller);
    close(stopSignal);
}

void HttpServer::StopConnections()
{
    {
        const std::scoped_lock lock(mutex);
        if (stopping)
            return;
        stopping = true;
    }
    const std::uint64_t once = 1;
    [[maybe_unused]] const auto written = ::write(stopSignal, &once, sizeof once);
    readyChanged.notify_all();
    watcher.join();
    for (std::thread& worker : workers)
        worker.join();
    for (const auto& [socket, connection] : waiting)
        Close(socket);
    waiting.clear();
    for (const auto& [socket, deadline] : ready)
        Close(socket);
    ready.clear();
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::scoped_lock lock(mutex);
    if (stopping)
    {
        Close(socket);
        return false;
    }
    if (waiting.size() >= MostWaiting)
    {
        const auto oldest =
            std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.Accepted; });
        Forget(oldest->first);
    }
    waiting.emplace(socket, Waiting{Clock::now()});
    // Edge-triggered: a head that is still partial is looked at again only when more of it comes.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
    return true;
}

void HttpServer::Watch()
{
    std::array<epoll_event, EventsAtOnce> events{};
    for (;;)
    {
        const int count = epoll_wait(poller, events.data(), EventsAtOnce, LookForLateEveryMs);
        const std::scoped_lock lock(mutex);
        if (stopping)
            return;
        for (int index = 0; index < count; ++index)
            if (events[index].data.fd != stopSignal && waiting.contains(events[index].data.fd))
                Look(events[index].data.fd);
        CloseLate(Clock::now());
    }
}

void HttpServer::Look(int socket)
{
    const Head head = LookAtHead(socket);
    if (head == Head::Partial)
        return;
    const Clock::time_point accepted = waiting.at(socket).Accepted;
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    waiting.erase(socket);
    if (head == Head::Never)
    {
        Close(socket);
        return;
    }
    ready.emplace_back(socket, accepted + RequestTime);
    readyChanged.notify_one();
}

void HttpServer::CloseLate(Clock::time_point now)
{
    std::vector<int> late;
    for (const auto& [socket, connection] : waiting)
        if (now - connection.Accepted > HeadTime)
            late.push_back(socket);
    for (const int socket : late)
        Forget(socket);
}

void HttpServer::Forget(int socket)
{
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    waiting.erase(socket);
    Close(socket);
}

void HttpServer::Work()
{
    for (;;)
    {
        std::pair<int, Clock::time_point> next;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [this] { return stopping || !ready.empty(); });
            if (stopping)
                return;
            next = ready.front();
            ready.pop_front();
        }
        SocketStream stream(next.first, next.second, stopSignal);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        Close(next.first);
    }
}
} // namespace server
