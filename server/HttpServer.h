#pragma once

#include "SocketStream.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace server
{
// The HTTP library's server with connections handled our way. A connection holds no worker until the head of its
// request has arrived whole: until then it waits, with every other such connection, in one poll set of its own
// thread. So idle and trickling clients cost a socket each, and the workers are free for requests that are ready.
// Each connection carries one request, which has to arrive in full by a deadline of its own.
class HttpServer : public httplib::Server
{
public:
    // The longest wait for a request's head, and for the whole request.
    static constexpr std::chrono::seconds HeadTime{10};
    static constexpr std::chrono::seconds RequestTime{30};
    static constexpr std::size_t MaxHeadBytes = 16 << 10;
    // Beyond this many, the connection that has waited longest is closed.
    static constexpr std::size_t MostWaiting = 4096;
    static constexpr std::size_t Workers = 16;

    HttpServer();
    ~HttpServer() override;

    // Closes the connections that wait and ends the workers; call it once the listener has stopped.
    void StopConnections();

private:
    struct Waiting
    {
        Clock::time_point Accepted;
    };

    bool process_and_close_socket(socket_t socket) override;

    void Watch();
    // Hands the connection to a worker once its request's head is whole, and closes it when it never will be.
    void Look(int socket);
    void CloseLate(Clock::time_point now);
    void Forget(int socket);
    void Work();

    int poller = -1;
    // Written to stop the watcher and every worker's wait.
    int stopSignal = -1;
    std::mutex mutex;
    std::map<int, Waiting> waiting;
    std::deque<std::pair<int, Clock::time_point>> ready;
    std::condition_variable readyChanged;
    bool stopping = false;
    std::thread watcher;
    std::vector<std::thread> workers;
};
} // namespace server
