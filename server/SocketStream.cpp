#include "SocketStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <poll.h>
#include <sys/socket.h>

namespace server
{
namespace
{
// For a reader to take the next part of a reply.
constexpr std::chrono::seconds PauseAllowed{5};
} // namespace

SocketStream::SocketStream(int socket, std::string whole, int stop)
    : connection(socket), request(std::move(whole)), stopSignal(stop)
{
}

bool SocketStream::WaitFor(short event, Clock::time_point until) const
{
    std::array<pollfd, 2> waits{pollfd{connection, event, 0}, pollfd{stopSignal, POLLIN, 0}};
    for (;;)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        const int ready = poll(waits.data(), waits.size(), static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && waits[1].revents == 0 && waits[0].revents != 0;
    }
}

bool SocketStream::is_readable() const
{
    return taken < request.size();
}

bool SocketStream::is_writable() const
{
    return WaitFor(POLLOUT, Clock::now() + PauseAllowed);
}

// Past the request's end there is nothing more to read, as at the end of a stream.
ssize_t SocketStream::read(char* bytes, std::size_t size)
{
    const std::size_t count = std::min(size, request.size() - taken);
    std::copy_n(request.data() + taken, count, bytes);
    taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* bytes, std::size_t size)
{
    if (!is_writable())
        return -1;
    return send(connection, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    DescribeEnd(connection, true, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    DescribeEnd(connection, false, ip, port);
}

void DescribeEnd(int socket, bool remote, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length)) != 0)
        return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET)
    {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    }
    else if (address.ss_family == AF_INET6)
    {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}
} // namespace server
