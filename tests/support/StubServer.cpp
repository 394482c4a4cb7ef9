/*
 * Runs an httplib server on a loopback port, with its listener in a thread of its own. A request
 * goes through Answer to Take, which records it and picks its reply. The test's thread sets
 * replies with On and reads the record with Requests, so these and Take hold the same mutex.
 */
#include "support/StubServer.h"

#include <httplib.h>

namespace heartwick
{

struct StubServer::State
{
    Reply Take(const httplib::Request& request)
    {
        const std::scoped_lock lock(Mutex);
        // The path loses its leading slash before it is recorded and looked up, so a request for
        // "/a/b" gets the replies given to On for "a/b".
        Seen.push_back({request.path.substr(1), request.body, {request.headers.begin(), request.headers.end()}});
        std::vector<Reply>& queue = Replies[Seen.back().Path];
        if (queue.empty())
            return {"Not found", 404};
        const Reply reply = queue.front();
        // The last reply stays in the queue: with replies A and B, three requests get A, B and B.
        if (queue.size() > 1)
            queue.erase(queue.begin());
        return reply;
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const Reply reply = Take(request);
        response.status = reply.Status;
        if (!reply.Stalls)
        {
            response.body = reply.Body;
            return;
        }
        // The full length is announced but only half is written, 5 bytes of 10. The handler then
        // blocks until the destructor sets Stopping.
        response.set_content_provider(reply.Body.size(), "application/octet-stream",
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.Body.data(), reply.Body.size() / 2);
                                          Stopping.wait(false);
                                          return false;
                                      });
    }

    httplib::Server Http;
    std::thread Listener;
    int Port = 0;
    std::atomic<bool> Stopping = false;
    std::mutex Mutex;
    std::map<std::string, std::vector<Reply>> Replies;
    std::vector<Request> Seen;
};

StubServer::StubServer() : state(std::make_unique<State>())
{
    const auto answer = std::bind_front(&State::Answer, state.get());
    state->Http.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    state->Port = state->Http.bind_to_any_port("127.0.0.1");
    state->Listener = std::thread([this] { state->Http.listen_after_bind(); });
    while (!state->Http.is_running())
        std::this_thread::yield();
}

StubServer::~StubServer()
{
    // This must come before the join, since a stalled handler waits for it and would keep the
    // listener from finishing.
    state->Stopping = true;
    state->Stopping.notify_all();
    state->Http.stop();
    state->Listener.join();
}

std::string StubServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(state->Port) + "/";
}

void StubServer::On(const std::string& path, std::vector<Reply> replies)
{
    const std::scoped_lock lock(state->Mutex);
    state->Replies[path] = std::move(replies);
}

std::vector<StubServer::Request> StubServer::Requests() const
{
    const std::scoped_lock lock(state->Mutex);
    return state->Seen;
}

std::vector<StubServer::Request> StubServer::Requests(const std::string& path) const
{
    std::vector<Request> requests = Requests();
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

} // namespace heartwick
