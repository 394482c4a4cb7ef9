#include "Server.h"

#include "Api.h"
#include "EventRecord.h"
#include "Files.h"
#include "HttpServer.h"
#include "Operations.h"
#include "server/HttpStatus.h"

#include <fmt/format.h>
#include <fstream>
#include <httplib.h>

namespace server
{
namespace
{
// The most that is read of any body, which a body that claims more does not get past.
constexpr std::size_t MaxBodyBytes = LargeBodyBytes;

void Send(const Reply& reply, httplib::Response& response)
{
    response.status = reply.Status;
    response.set_content(reply.Body, "application/json");
}

void ServeOperation(Api& api, const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& read)
{
    const std::string path = request.path.substr(1);
    const Operation* operation = FindOperation(path);
    const std::size_t wanted = operation ? operation->MaxBodyBytes : 0;
    // The reader hands over unpacked bytes, so the limits also stop a small body that inflates without end. A body
    // beyond what its operation takes is read to its end, so that the client hears the refusal, but not kept.
    std::optional<std::string> body(std::in_place);
    std::size_t received = 0;
    bool tooLarge = false;
    const auto append = [&](const char* bytes, std::size_t count) {
        received += count;
        tooLarge = received > MaxBodyBytes;
        if (received > wanted)
            body.reset();
        else
            body->append(bytes, count);
        return !tooLarge;
    };
    if (request.is_multipart_form_data() || !read(append))
        response.status = tooLarge || response.status == PayloadTooLarge ? PayloadTooLarge : BadRequest;
    else
        Send(api.Handle({path, request.get_header_value("X-Authorization"), std::move(body), request.remote_addr}),
             response);
}

// A package is read a piece at a time while it is sent, so that many downloads at once don't each hold a copy in
// memory, and a slow reader holds no worker.
void ServeContent(const std::filesystem::path& folder, const httplib::Request& request, httplib::Response& response)
{
    const auto file = FindInside(folder, request.matches[1]);
    std::error_code error;
    const auto size = file ? std::filesystem::file_size(*file, error) : 0;
    auto stream = std::make_shared<std::ifstream>();
    if (file && !error)
        stream->open(*file, std::ios::binary);
    if (!*stream || !stream->is_open())
    {
        response.status = NotFound;
        return;
    }
    HttpServer::SendBodyLater(request, response, size, "application/octet-stream",
                              [stream](std::size_t offset, std::span<char> piece) {
                                  stream->seekg(static_cast<std::streamoff>(offset));
                                  stream->read(piece.data(), std::ssize(piece));
                                  return stream->gcount() == std::ssize(piece);
                              });
}

// The library would unpack the body of any other method without a limit, and would hold a copy of a package in memory
// for each of the thousands of ranges that one header can name.
httplib::Server::HandlerResponse RefuseWhatHasNoLimit(const httplib::Request& request, httplib::Response& response)
{
    if (request.method != "GET" && !(request.method == "POST" && request.path.starts_with('/')))
        response.status = MethodNotAllowed;
    else if (!request.ranges.empty())
        response.status = RangeNotSatisfiable;
    else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
}

void Configure(httplib::Server& http)
{
    http.set_payload_max_length(MaxBodyBytes);
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.set_pre_routing_handler(RefuseWhatHasNoLimit);
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        response.status = InternalError;
    });
}

// Gives the port that it got.
int Bind(httplib::Server& http, const std::string& host, int port)
{
    socket_t listening = INVALID_SOCKET;
    // The library's own options would let two servers share one port.
    http.set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    http.set_socket_options(nullptr);
    if (bound < 0)
        throw std::runtime_error(fmt::format("Can't listen on {}:{}.", host, port));

    // The library lets only five connections wait, and a game that starts sends more requests than that at once.
    listen(listening, SOMAXCONN);
    return bound;
}
} // namespace

Server::Server(Settings chosen) : settings(std::move(chosen)), api(std::make_unique<Api>(settings)) {}

Server::~Server()
{
    Stop();
}

void Server::Start()
{
    if (http)
        return;

    auto next = std::make_unique<HttpServer>(MaxBodyBytes);
    Configure(*next);
    next->Get("/content/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        ServeContent(settings.ContentDir, request, response);
    });
    next->Get("/events/record.json", [this](const httplib::Request&, httplib::Response& response) {
        if (const auto record =
                EventRecord(settings.RulesDir, settings.UpdatePrompt, settings.EventPopups, settings.Now()))
            response.set_content(*record, "application/json");
        else
            response.status = NotFound;
    });
    next->Get("/purchase/GetCatalog", [this](const httplib::Request& request, httplib::Response& response) {
        Send(api->Handle({request.path.substr(1), "", "{}", request.remote_addr}), response);
    });
    next->Post("[^]*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) { ServeOperation(*api, request, response, read); });

    settings.Port = Bind(*next, settings.Host, settings.Port);
    http = std::move(next);
    listening = true;
    listener = std::thread([this] {
        http->listen_after_bind();
        listening = false;
    });
}

void Server::Stop()
{
    if (!http)
        return;
    // A stop request that overtook the listener's start would be lost.
    while (!http->is_running() && listening)
        std::this_thread::yield();
    http->stop();
    listener.join();
    http->StopConnections();
    http.reset();
}

void Server::SetMaintenance(bool maintenance)
{
    api->SetMaintenance(maintenance);
}

std::string Server::BackendUrl() const
{
    return fmt::format("http://{}:{}/", settings.Host, settings.Port);
}

std::string Server::ContentUrl() const
{
    return BackendUrl() + "content/";
}
} // namespace server
