#pragma once

#include <chrono>
#include <httplib.h>
#include <string>

namespace server
{
using Clock = std::chrono::steady_clock;

// One request's connection as the HTTP library reads and answers it, in memory alone: the request has arrived whole
// already, and the reply is gathered for the server to send. So no worker waits for a client's bytes, nor for a
// client to take the reply's.
class SocketStream : public httplib::Stream
{
public:
    SocketStream(int socket, std::string request);

    bool is_readable() const override;
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection; }

    // What has been written, which is taken once.
    std::string TakeReply() { return std::move(reply); }

private:
    int connection;
    std::string request;
    std::size_t taken = 0;
    std::string reply;
};

// Ends the connection both ways, and lets go of the socket.
void CloseSocket(int socket);

// The address and port of either end of a connection.
void DescribeEnd(int socket, bool remote, std::string& ip, int& port);
} // namespace server
