#pragma once

#include "Settings.h"

#include <atomic>
#include <memory>
#include <thread>

namespace server
{
class Api;
class HttpServer;

// The back-end and the content server behind one HTTP port, running on threads of their own.
class Server
{
public:
    // Throws std::runtime_error when the data folder or a rules file can't be used.
    explicit Server(Settings settings);
    ~Server();

    // Returns once connections are accepted, and throws std::runtime_error when the port can't be had.
    // A server that was stopped comes back on the same port.
    void Start();
    void Stop();

    void SetMaintenance(bool maintenance);

    int Port() const { return settings.Port; }
    std::string BackendUrl() const;
    std::string ContentUrl() const;

private:
    Settings settings;
    std::unique_ptr<Api> api;
    std::unique_ptr<HttpServer> http;
    std::thread listener;
    std::atomic<bool> listening = false;
};
} // namespace server
