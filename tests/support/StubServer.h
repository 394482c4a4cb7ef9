#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace heartwick
{

// A real HTTP server on this machine that answers as a test tells it to, and remembers what it was asked.
class StubServer
{
public:
    struct Reply
    {
        std::string Body;
        int Status = 200;
        // Sends half of the body, and then nothing more.
        bool Stalls = false;
    };

    struct Request
    {
        // Without the leading "/".
        std::string Path;
        // Unpacked.
        std::string Body;
        std::map<std::string, std::string> Headers;
    };

    StubServer();
    ~StubServer();

    std::string Url() const;
    // Gives the replies in turn, and the last one from then on. Any other path is not found.
    void On(const std::string& path, std::vector<Reply> replies);

    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace heartwick
