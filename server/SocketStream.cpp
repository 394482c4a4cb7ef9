/*
 * Serves the HTTP library a request from memory and gathers its reply in a string, so reads and
 * writes never touch the socket. `taken` marks how much of the request has been read. The stream
 * itself uses the descriptor only to ask for the addresses of either end, through `DescribeEnd`,
 * and leaves closing it to others.
 */
#include "SocketStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <sys/socket.h>
#include <unistd.h>

namespace server
{
SocketStream::SocketStream(int socket, std::string whole) : connection(socket), request(std::move(whole)) {}

bool SocketStream::is_readable() const
{
    return taken < request.size();
}

// Past the request's end there is nothing more to read, as at the end of a stream.
ssize_t SocketStream::read(char* bytes, std::size_t size)
{
    // `taken` never passes the request's size, so the subtraction can't wrap. With 10 bytes held
    // and 8 taken, a call for 4 copies 2, and the next returns 0.
    const std::size_t count = std::min(size, request.size() - taken);
    std::copy_n(request.data() + taken, count, bytes);
    taken += count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* bytes, std::size_t size)
{
    reply.append(bytes, size);
    return static_cast<ssize_t>(size);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    DescribeEnd(connection, true, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    DescribeEnd(connection, false, ip, port);
}

void CloseSocket(int socket)
{
    // `close` alone gives up this descriptor; `shutdown` ends the connection even if another
    // descriptor still refers to it.
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

void DescribeEnd(int socket, bool remote, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // On failure `ip` and `port` keep what the caller put in them.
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
