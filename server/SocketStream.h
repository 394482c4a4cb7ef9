#pragma once

#include <chrono>
#include <httplib.h>
#include <string>

namespace server
{
using Clock = std::chrono::steady_clock;

// One request's connection as the HTTP library reads it: the request has arrived whole already, and is read from
// memory, so no worker waits for a client's bytes. The reply goes out on the socket, and a stop of the server ends the
// wait for a slow reader at once.
class SocketStream : public httplib::Stream
{
public:
    SocketStream(int socket, std::string request, int stopSignal);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection; }

private:
    bool WaitFor(short event, Clock::time_point until) const;

    int connection;
    std::string request;
    std::size_t taken = 0;
    int stopSignal;
};

// The address and port of either end of a connection.
void DescribeEnd(int socket, bool remote, std::string& ip, int& port);
} // namespace server
