#include "HttpServer.h"

#include <malloc.h>
#include <stdexcept>
#include <sys/epoll.h>

// How a request that has come whole is answered: a worker prepares the reply, and what the socket doesn't take at once
// is sent by the watcher as the reader takes it.
namespace server
{
namespace
{
// What is read of a body that is sent later, and held, at a time.
constexpr std::size_t BodyPieceBytes = 256 << 10;
// So that one fast reader doesn't keep the others waiting.
constexpr std::size_t MostSentInOneTurn = 1 << 20;

enum class Sent
{
    All,
    ForNow,
    Failed,
};

// Sends what the socket takes now of the bytes from `sent` on, and counts it there.
Sent SendSome(int socket, std::string_view bytes, std::size_t& sent, std::size_t most)
{
    for (const std::size_t until = sent + most; sent < bytes.size();)
    {
        if (sent >= until)
            return Sent::ForNow;
        const ssize_t count =
            send(socket, bytes.data() + sent, std::min(bytes.size(), until) - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Sent::ForNow;
        if (count <= 0)
            return Sent::Failed;
        sent += static_cast<std::size_t>(count);
    }
    return Sent::All;
}
} // namespace

thread_local HttpServer::LaterBody* HttpServer::bodyToSendLater = nullptr;

void HttpServer::SendBodyLater(const httplib::Request& request, httplib::Response& response, std::size_t bytes,
                               const std::string& contentType, BodyReader read)
{
    if (!bodyToSendLater)
        throw std::logic_error("Only a handler on one of the server's workers can send a body later.");
    response.set_header("Content-Type", contentType);
    response.set_header("Content-Length", std::to_string(bytes));
    if (request.method != "HEAD")
        *bodyToSendLater = {std::move(read), bytes};
}

void HttpServer::Work(Queue& queue)
{
    for (;;)
    {
        Ready next;
        {
            std::unique_lock lock(mutex);
            queue.Changed.wait(lock, [this, &queue] { return stopping || !queue.Requests.empty(); });
            if (stopping)
                return;
            next = std::move(queue.Requests.front());
            queue.Requests.pop_front();
        }
        const std::size_t requestBytes = next.Request.size();
        std::string reply;
        LaterBody body;
        {
            SocketStream stream(next.Socket, std::move(next.Request));
            bodyToSendLater = &body;
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            bodyToSendLater = nullptr;
            reply = stream.TakeReply();
        }
        // What a large request or reply needed while it was handled, the bytes and what they were parsed into, is
        // free now, but the allocator would keep most of it, in small blocks among those still in use, for this
        // thread's later requests: a few large bodies, handled by the workers in turn, would leave a hundred megabytes
        // held. Handing it back costs little beside such a request, and is done before the client hears the reply.
        if (std::max(requestBytes, reply.size()) >= TrimAfterBytes)
            malloc_trim(0);
        Answer(next, std::move(reply), std::move(body));
    }
}

void HttpServer::Answer(const Ready& request, std::string reply, LaterBody body)
{
    std::size_t sent = 0;
    const Sent outcome = SendSome(request.Socket, reply, sent, reply.size());
    if (outcome == Sent::Failed || (outcome == Sent::All && body.Bytes == 0))
    {
        CloseSocket(request.Socket);
        return;
    }
    StartSending(request.Socket, {.Address = request.Address,
                                  .Bytes = std::move(reply),
                                  .Sent = sent,
                                  .Body = std::move(body),
                                  .LastTaken = Clock::now()});
}

void HttpServer::StartSending(int socket, Sending reply)
{
    const std::scoped_lock lock(mutex);
    if (stopping)
    {
        CloseSocket(socket);
        return;
    }
    if (const auto to = sendingTo.find(reply.Address); to != sendingTo.end() && to->second >= MostSendingToOneAddress)
        StopSending(QuietestTo(&reply.Address));
    if (sending.size() >= MostSending)
        StopSending(QuietestTo(nullptr));
    Sending& placed = sending.emplace(socket, std::move(reply)).first->second;
    ++sendingTo[placed.Address];
    CountSending(placed);
    if (keptBytes > MostKeptBytes)
    {
        StopSending(socket);
        return;
    }
    // Edge-triggered: sent to again only when the reader has taken some.
    epoll_event event{.events = EPOLLOUT | EPOLLET, .data = {.fd = socket}};
    epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event);
}

void HttpServer::Push(int socket)
{
    Sending& reply = sending.at(socket);
    for (std::size_t turn = 0; turn < MostSentInOneTurn;)
    {
        if (reply.Sent == reply.Bytes.size() && (reply.BodyRead == reply.Body.Bytes || !ReadOn(reply)))
        {
            StopSending(socket);
            return;
        }
        const std::size_t before = reply.Sent;
        const Sent outcome = SendSome(socket, reply.Bytes, reply.Sent, MostSentInOneTurn - turn);
        turn += reply.Sent - before;
        if (reply.Sent > before)
            reply.LastTaken = Clock::now();
        if (outcome == Sent::Failed)
        {
            StopSending(socket);
            return;
        }
        if (outcome == Sent::ForNow && reply.Sent < reply.Bytes.size() && turn < MostSentInOneTurn)
            return;
    }
    unfinished.push_back(socket);
}

bool HttpServer::ReadOn(Sending& reply)
{
    const std::size_t piece = std::min(BodyPieceBytes, reply.Body.Bytes - reply.BodyRead);
    reply.Bytes.resize(piece);
    reply.Sent = 0;
    if (!reply.Body.Read(reply.BodyRead, reply.Bytes))
        return false;
    reply.BodyRead += piece;
    CountSending(reply);
    return keptBytes <= MostKeptBytes;
}

void HttpServer::CountSending(Sending& reply)
{
    keptBytes -= std::exchange(reply.Counted, reply.Bytes.capacity());
    keptBytes += reply.Counted;
}

void HttpServer::GiveUpQuiet(Clock::time_point now)
{
    std::vector<int> quiet;
    for (const auto& [socket, reply] : sending)
        if (now - reply.LastTaken > PauseAllowed)
            quiet.push_back(socket);
    for (const int socket : quiet)
        StopSending(socket);
}

int HttpServer::QuietestTo(const std::string* address) const
{
    auto chosen = sending.end();
    for (auto candidate = sending.begin(); candidate != sending.end(); ++candidate)
        if ((!address || candidate->second.Address == *address) &&
            (chosen == sending.end() || candidate->second.LastTaken < chosen->second.LastTaken))
            chosen = candidate;
    return chosen->first;
}

void HttpServer::StopSending(int socket)
{
    epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
    const auto found = sending.find(socket);
    keptBytes -= found->second.Counted;
    if (const auto to = sendingTo.find(found->second.Address); --to->second == 0)
        sendingTo.erase(to);
    sending.erase(found);
    CloseSocket(socket);
}
} // namespace server
