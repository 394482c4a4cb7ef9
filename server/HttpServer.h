#pragma once

#include "RequestFraming.h"
#include "SocketStream.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace server
{
// The HTTP library's server with connections handled our way. A connection holds no worker until its whole request
// has arrived: until then it waits, with every other such connection, in one poll set of its own thread, which reads
// what comes. So idle clients, and clients that trickle a head or a body, cost a socket and their bytes each, and the
// workers are free for requests that are ready. Each connection carries one request, which has to arrive in full by a
// deadline of its own. A worker prepares the reply in memory and sends what the socket takes at once; the rest is sent
// by the same thread that reads the requests, as the reader takes it, so that a slow reader holds no worker either.
class HttpServer : public httplib::Server
{
public:
    // Fills the whole piece with a body's bytes from that offset, or says that it can't.
    using BodyReader = std::function<bool(std::size_t offset, std::span<char> piece)>;

    // The longest wait for a request's head, and for the whole request.
    static constexpr std::chrono::seconds HeadTime{10};
    static constexpr std::chrono::seconds RequestTime{30};
    static constexpr std::size_t MaxHeadBytes = 16 << 10;
    // Beyond this many from one address, or from all, a waiting connection of that address, or of any, is closed:
    // first one that has sent nothing yet, the one that has waited longest. Bytes that have come for it, read or not,
    // spare it.
    static constexpr std::size_t MostWaiting = 4096;
    static constexpr std::size_t MostWaitingFromOneAddress = 256;
    // What the waiting requests and the replies being sent may hold in all; a connection whose bytes would take it
    // past is closed.
    static constexpr std::size_t MostKeptBytes = std::size_t{256} << 20;
    static constexpr std::size_t Workers = 16;
    // A request of this many bytes is handled by a worker of its own, so that large ones are handled one at a time.
    static constexpr std::size_t LargeRequestBytes = 1 << 20;
    // Once a request or a reply of this many bytes has been handled, the memory that it needed is handed back.
    static constexpr std::size_t TrimAfterBytes = 64 << 10;
    // A reply's reader that takes nothing for this long is given up.
    static constexpr std::chrono::seconds PauseAllowed{5};
    // Beyond this many replies being sent to one address, or to all, the one of that address, or of any, whose reader
    // has taken nothing for the longest is given up.
    static constexpr std::size_t MostSending = 4096;
    static constexpr std::size_t MostSendingToOneAddress = 64;

    // A body longer than `maxBodyBytes` is read, for the client to hear the refusal, but not kept.
    explicit HttpServer(std::size_t maxBodyBytes);
    ~HttpServer() override;

    // Closes the connections that wait and ends the workers; call it once the listener has stopped.
    void StopConnections();

    // Lets the reply that a handler prepares end with a body that is read a piece at a time while it is sent, in place
    // of one that is held whole, or read by the worker while the client takes it.
    static void SendBodyLater(const httplib::Request& request, httplib::Response& response, std::size_t bytes,
                              const std::string& contentType, BodyReader read);

private:
    struct Waiting
    {
        Clock::time_point Accepted;
        std::string Address;
        std::string Bytes;
        Framing Measured;
        // Bytes of a body too long to keep that have been read and dropped.
        std::size_t Dropped = 0;
        // What `Bytes` adds to the bytes kept in all.
        std::size_t Counted = 0;

        bool SentNothing() const { return Bytes.empty() && Dropped == 0; }
    };
    struct Ready
    {
        int Socket = -1;
        std::string Address;
        std::string Request;
    };
    // A body that is read as it is sent.
    struct LaterBody
    {
        BodyReader Read;
        std::size_t Bytes = 0;
    };
    // A reply that the socket has not taken yet.
    struct Sending
    {
        std::string Address;
        // Of the reply as prepared; then of the body, a piece at a time.
        std::string Bytes;
        std::size_t Sent = 0;
        LaterBody Body;
        // Of the body's bytes, those that have been read into `Bytes`.
        std::size_t BodyRead = 0;
        Clock::time_point LastTaken;
        // What `Bytes` adds to the bytes kept in all.
        std::size_t Counted = 0;
    };
    struct Queue
    {
        std::deque<Ready> Requests;
        std::condition_variable Changed;
    };

    bool process_and_close_socket(socket_t socket) override;

    void MakeRoomFor(const std::string& address);
    // Closes the connection to close first, of one address or of all, or reads it when it turns out to have begun.
    void Evict(const std::string* address);
    // The connection to close first, of one address or of all.
    int Victim(const std::string* address) const;
    void Watch();
    void Serve(int socket);
    // Reads what has come, and hands the connection to a worker once its request is whole, or closes it when it never
    // will be.
    void Take(int socket);
    bool Keep(Waiting& connection, std::string_view bytes);
    void Count(Waiting& connection);
    void Measure(int socket, Waiting& connection, bool ended);
    void HandOver(int socket);
    void CloseLate(Clock::time_point now);
    void Forget(int socket);
    // Stops watching the connection, and returns what it had sent.
    std::string Release(int socket);
    void Work(Queue& queue);

    // Sends what the socket takes of the reply at once, and leaves the rest to the watcher.
    void Answer(const Ready& request, std::string reply, LaterBody body);
    void StartSending(int socket, Sending reply);
    // Sends what the reader takes now, and closes the connection once the whole reply is gone.
    void Push(int socket);
    // Reads the body's next piece, once what was read before has been sent; false when it can't be read.
    bool ReadOn(Sending& reply);
    void CountSending(Sending& reply);
    void GiveUpQuiet(Clock::time_point now);
    int QuietestTo(const std::string* address) const;
    void StopSending(int socket);

    // Where the handler at work on this thread may leave a body to be sent later.
    static thread_local LaterBody* bodyToSendLater;

    const std::size_t maxBodyBytes;
    int poller = -1;
    // Written to stop the watcher and every worker's wait.
    int stopSignal = -1;
    std::mutex mutex;
    std::map<int, Waiting> waiting;
    std::map<std::string, std::size_t> waitingFrom;
    std::size_t keptBytes = 0;
    std::map<int, Sending> sending;
    std::map<std::string, std::size_t> sendingTo;
    // Connections with more to read or to send than one turn takes, served again at the next.
    std::vector<int> unfinished;
    Queue ordinary;
    Queue large;
    bool stopping = false;
    std::thread watcher;
    std::vector<std::thread> workers;
};
} // namespace server
