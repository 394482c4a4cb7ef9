/*
 * Carries a connection from acceptance to a worker's queue. The listening thread enters the socket
 * in `waiting`; the watcher reads what comes and measures it, after which the socket stays, is
 * closed, or moves with its bytes to one of two queues. The watcher also continues the replies in
 * `sending` and closes what is late. The maps, queues and byte counts are shared under one mutex,
 * which the steps below Watch expect their caller to hold.
 */
#include "HttpServer.h"

#include <algorithm>
#include <array>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server
{
namespace
{
constexpr int EventsAtOnce = 64;
constexpr int LookForLateEveryMs = 250;
constexpr std::size_t ReadPieceBytes = 64 << 10;
// So that one fast sender doesn't keep the others waiting.
constexpr std::size_t MostReadInOneTurn = 1 << 20;

using Arrival = Framing::Arrival;

// The library's own queue would give each connection a worker from the moment it is accepted.
class RunAtOnce : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override {}
};
} // namespace

HttpServer::HttpServer(std::size_t maxBody)
    : maxBodyBytes(maxBody), poller(epoll_create1(EPOLL_CLOEXEC)), stopSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (poller < 0 || stopSignal < 0)
        throw std::runtime_error("Can't watch connections.");
    epoll_event stop{.events = EPOLLIN, .data = {.fd = stopSignal}};
    epoll_ctl(poller, EPOLL_CTL_ADD, stopSignal, &stop);
    new_task_queue = [] { return new RunAtOnce; };
    watcher = std::thread([this] { Watch(); });
    for (std::size_t worker = 0; worker < Workers; ++worker)
        workers.emplace_back([this] { Work(ordinary); });
    workers.emplace_back([this] { Work(large); });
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
        // Set under the mutex, so that no worker can miss the notification between testing the
        // flag and starting to wait. A second call, such as the destructor's, returns above.
        stopping = true;
    }
    const std::uint64_t once = 1;
    [[maybe_unused]] const auto written = ::write(stopSignal, &once, sizeof once);
    ordinary.Changed.notify_all();
    large.Changed.notify_all();
    watcher.join();
    for (std::thread& worker : workers)
        worker.join();
    // The watcher and the workers have ended by now, so the maps and queues can be emptied without
    // the lock.
    for (const auto& [socket, connection] : waiting)
        CloseSocket(socket);
    waiting.clear();
    for (const auto& [socket, reply] : sending)
        CloseSocket(socket);
    sending.clear();
    for (Queue* queue : {&ordinary, &large})
    {
        for (const Ready& request : queue->Requests)
            CloseSocket(request.Socket);
        queue->Requests.clear();
    }
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::string address;
    int port = 0;
    DescribeEnd(socket, true, address, port);
    const std::scoped_lock lock(mutex);
    if (stopping)
    {
        CloseSocket(socket);
        return false;
    }
    // Room is made before the newcomer is entered, so it can't be chosen as the one to close.
    MakeRoomFor(address);
    ++waitingFrom[address];
    waiting.emplace(socket, Waiting{.Accepted = Clock::now(), .Address = std::move(address)});
    // Edge-triggered: a connection is read again only when more comes.
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP | EPOLLET, .data = {.fd = socket}};
    // Bytes that came before this call are still reported, since adding a socket that is already
    // readable raises an event. The lock keeps the watcher from serving it before its entry is
    // complete.
    epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
    return true;
}

void HttpServer::MakeRoomFor(const std::string& address)
{
    const auto fromAddress = [this, &address] {
        const auto from = waitingFrom.find(address);
        return from == waitingFrom.end() ? 0 : from->second;
    };
    // Each round either removes a connection or turns a silent one into one that has begun, so the
    // loop ends. With 256 from this address, one has to go before the next is entered.
    while (fromAddress() >= MostWaitingFromOneAddress)
        Evict(&address);
    while (waiting.size() >= MostWaiting)
        Evict(nullptr);
}

void HttpServer::Evict(const std::string* address)
{
    const int socket = Victim(address);
    // A busy watcher may not have read yet what has come: such a request has begun all the same.
    char first = 0;
    if (waiting.at(socket).SentNothing() && recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT) > 0)
        Take(socket);
    else
        Forget(socket);
}

int HttpServer::Victim(const std::string* address) const
{
    auto chosen = waiting.end();
    for (auto candidate = waiting.begin(); candidate != waiting.end(); ++candidate)
    {
        const Waiting& connection = candidate->second;
        if (address && connection.Address != *address)
            continue;
        // False sorts before true, so silent connections come first and the earliest accepted
        // among them wins: one silent since second 5 goes before one that began to send and was
        // accepted at second 1.
        if (chosen == waiting.end() || std::pair(!connection.SentNothing(), connection.Accepted) <
                                           std::pair(!chosen->second.SentNothing(), chosen->second.Accepted))
            chosen = candidate;
    }
    // Needs at least one match, which the limits tested in MakeRoomFor guarantee.
    return chosen->first;
}

void HttpServer::Watch()
{
    std::array<epoll_event, EventsAtOnce> events{};
    for (;;)
    {
        const int count = epoll_wait(poller, events.data(), EventsAtOnce, unfinished.empty() ? LookForLateEveryMs : 0);
        const std::scoped_lock lock(mutex);
        if (stopping)
            return;
        // The list is emptied before it is walked, because serving a socket may put it back for
        // the next turn.
        for (const int socket : std::exchange(unfinished, {}))
            Serve(socket);
        for (int index = 0; index < count; ++index)
            if (events[index].data.fd != stopSignal)
                Serve(events[index].data.fd);
        CloseLate(Clock::now());
        GiveUpQuiet(Clock::now());
    }
}

// A socket may be in neither map, when an earlier step of the same turn closed it or handed it
// over; it is then passed by.
void HttpServer::Serve(int socket)
{
    if (waiting.contains(socket))
        Take(socket);
    else if (sending.contains(socket))
        Push(socket);
}

// Reads until the socket has no more, since an edge-triggered socket isn't reported again for
// bytes left behind; a turn cut short is therefore noted in `unfinished`. The reference to the
// entry is invalid once Forget or Measure has removed it.
void HttpServer::Take(int socket)
{
    Waiting& connection = waiting.at(socket);
    std::array<char, ReadPieceBytes> piece{};
    bool ended = false;
    for (std::size_t taken = 0;;)
    {
        if (taken >= MostReadInOneTurn)
        {
            unfinished.push_back(socket);
            break;
        }
        const ssize_t count = recv(socket, piece.data(), piece.size(), MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (count <= 0)
        {
            // The end of the stream isn't yet a reason to close: a client may end its sending side
            // after a whole request, and Measure still hands that over.
            ended = true;
            break;
        }
        taken += static_cast<std::size_t>(count);
        if (!Keep(connection, {piece.data(), static_cast<std::size_t>(count)}))
        {
            Forget(socket);
            return;
        }
    }
    Measure(socket, connection, ended);
}

bool HttpServer::Keep(Waiting& connection, std::string_view bytes)
{
    if (connection.Measured.State == Arrival::TooLong)
    {
        connection.Dropped += bytes.size();
        return true;
    }
    connection.Bytes.append(bytes);
    Count(connection);
    return keptBytes <= MostKeptBytes;
}

void HttpServer::Count(Waiting& connection)
{
    // Capacity is counted, as it is the memory really held. When a buffer counted at 100 has grown
    // to 240, the total loses 100 and gains 240.
    keptBytes -= std::exchange(connection.Counted, connection.Bytes.capacity());
    keptBytes += connection.Counted;
}

void HttpServer::Measure(int socket, Waiting& connection, bool ended)
{
    if (connection.Measured.State != Arrival::TooLong)
    {
        connection.Measured = MeasureRequest(connection.Bytes, MaxHeadBytes, maxBodyBytes);
        if (connection.Measured.State == Arrival::TooLong)
        {
            // The head is enough for the library to answer; the body is only read to its end.
            connection.Dropped = connection.Bytes.size() - connection.Measured.HeadBytes;
            connection.Bytes.resize(connection.Measured.HeadBytes);
            connection.Bytes.shrink_to_fit();
            Count(connection);
        }
    }
    switch (connection.Measured.State)
    {
    case Arrival::Whole:
        // Whatever follows the request belongs to no request: each connection carries one.
        connection.Bytes.resize(std::min(connection.Bytes.size(), connection.Measured.Bytes));
        HandOver(socket);
        return;
    case Arrival::TooLong:
        // With a head of 200 bytes and a measured total of 5200, the request is handed over once
        // 5000 bytes have been dropped.
        if (connection.Measured.HeadBytes + connection.Dropped >= connection.Measured.Bytes)
        {
            HandOver(socket);
            return;
        }
        break;
    case Arrival::Refused:
        Forget(socket);
        return;
    case Arrival::Partial:
        break;
    }
    // Still incomplete, and nothing more will come.
    if (ended)
        Forget(socket);
}

void HttpServer::HandOver(int socket)
{
    const Waiting& connection = waiting.at(socket);
    Queue& queue = connection.Bytes.size() >= LargeRequestBytes ? large : ordinary;
    // Copied first, because Release erases the entry that `connection` refers to. The queue too is
    // chosen while the bytes are still there.
    std::string address = connection.Address;
    queue.Requests.push_back({socket, std::move(address), Release(socket)});
    queue.Changed.notify_one();
}

void HttpServer::CloseLate(Clock::time_point now)
{
    std::vector<int> late;
    // Both limits run from acceptance: after 12 seconds a connection without a measured head is
    // closed, while one with it has until 30. Sockets are collected first, as Forget erases from
    // the map being walked.
    for (const auto& [socket, connection] : waiting)
        if (now - connection.Accepted > (connection.Measured.HeadBytes > 0 ? RequestTime : HeadTime))
            late.push_back(socket);
    for (const int socket : late)
        Forget(socket);
}

void HttpServer::Forget(int socket)
{
    Release(socket);
    CloseSocket(socket);
}

// Leaves the socket open, for the caller to close or hand over. Its bytes leave the shared total,
// and an address with no connection left is erased, so that `waitingFrom` holds only addresses
// that still wait.
std::string HttpServer::Release(int socket)
{
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    const auto found = waiting.find(socket);
    std::string bytes = std::move(found->second.Bytes);
    keptBytes -= found->second.Counted;
    if (const auto from = waitingFrom.find(found->second.Address); --from->second == 0)
        waitingFrom.erase(from);
    waiting.erase(found);
    return bytes;
}
} // namespace server
