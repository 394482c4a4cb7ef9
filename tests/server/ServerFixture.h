#pragma once

#include "server/Server.h"

#include "content/telemetry/AnalyticsBatch.h"
#include "server/Quotas.h"
#include "server/TelemetryLog.h"
#include "support/Headless.h"
#include "support/Memory.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// The built-in server on a folder of its own, with a clock that the test moves, and ways to reach it as a game and as
// any other client would.
namespace servertest
{
namespace fs = std::filesystem;
using heartwick::PeakBytes;
using heartwick::PeakIsMeaningful;
using heartwick::ResetPeak;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr int Success = -2;
constexpr int BadRequest = 47;
constexpr int ExceededCallLimit = 5;

inline std::string Base64Url(std::string_view bytes)
{
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

// What the process holds now; the peak would also count what a request needed while it ran.
inline std::size_t HeldBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stoull(line.substr(line.find(':') + 1)) << 10;
    return 0;
}

// A connection that sends what it is told, when it is told, from any address of this machine.
class RawConnection
{
public:
    explicit RawConnection(int port, const char* from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        // The port is then chosen at connecting, as for a connection that names no address. Chosen at binding, it
        // must be one that no socket holds, and where many closed connections hold theirs for a while, as on a
        // machine that runs many tests at once, the search for one takes milliseconds each.
        const int portLater = 1;
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &portLater, sizeof portLater);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(socket); }

    bool Connected() const { return connected; }
    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // At most that many bytes of what has come back, without waiting for more.
    std::size_t Take(std::size_t most) const
    {
        std::string piece(most, '\0');
        const ssize_t count = recv(socket, piece.data(), most, MSG_DONTWAIT);
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    // What comes back until the server closes, or until it has kept silent for that long.
    std::string Reply(std::chrono::milliseconds patience) const
    {
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string reply;
        std::array<char, 4096> piece{};
        for (ssize_t count; (count = recv(socket, piece.data(), piece.size(), 0)) > 0;)
            reply.append(piece.data(), static_cast<std::size_t>(count));
        return reply;
    }

private:
    int socket;
    bool connected = false;
};

class ServerTest : public testing::Test
{
protected:
    ServerTest()
    {
        Write("rules/title-data.json", R"({"a": "1", "b": "2"})");
        Write("rules/purchases.json", R"({"Rur": "game.rur"})");
        Write("rules/coupons.json", R"({"gift": [{"ItemId": "game.diamond5", "Quantity": 2, "Consumable": true}]})");
        Write("rules/catalog.json", R"([{"ItemID": "game.voices", "Price": 499}, {"ItemID": "other.voices"},
            {"ItemID": "game.diamond9", "Consumable": true, "Metadata": {"AdditionalItems": ["game.hat"]}}])");
        Write("rules/event-rewards.json", R"({"pes1": {"0": "game.outfit", "3": "game.diamond5"}})");
        Write("content/Android/art_1f", "bytes");
        Launch();
    }

    void Launch()
    {
        server::Settings settings{Root() / "data", Root() / "rules", Root() / "content"};
        settings.Now = [this] { return now.load(); };
        running.emplace(settings);
        running->Start();
    }

    const fs::path& Root() const { return folder.Path(); }

    // A token that this server's key signs, with any claims at all.
    std::string Sign(const json& claims) const
    {
        Token("makes the key");
        const std::string key = Read("data/token.key");
        const std::string text = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.dump());
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length);
        return text + "." + Base64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), length));
    }

    void Write(const std::string& name, const std::string& text) const
    {
        fs::create_directories((Root() / name).parent_path());
        std::ofstream(Root() / name) << text;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream stream(Root() / name);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", running->Port()); }

    httplib::Result Post(const std::string& path, const std::string& body, httplib::Headers headers) const
    {
        return Client().Post("/" + path, headers, body, "application/json");
    }

    json Call(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        const auto reply = Post(path, body.dump(), {{"X-Authorization", token}});
        EXPECT_EQ(reply->status, 200) << path;
        return json::parse(reply->body);
    }

    int ErrorOf(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        return Call(token, path, body).value("/Error/ErrorType"_json_pointer, Success);
    }

    json Login(const std::string& device, bool create = true) const
    {
        return Call("", "login/LoginWithAndroid", {{"DeviceId", device}, {"CreateAccount", create}});
    }

    std::string Token(const std::string& device) const { return Login(device)["AuthToken"]; }

    std::vector<std::string> Inventory(const std::string& token) const
    {
        std::vector<std::string> ids;
        const json reply = Call(token, "client/GetUserInventory");
        for (const json& item : reply.at("Items"))
            ids.push_back(item.at("ItemId"));
        return ids;
    }

    heartwick::TemporaryFolder folder;
    std::atomic<server::Time> now{std::chrono::sys_days(2027y / 1 / 4) + 12h};
    std::optional<server::Server> running;
};

using Ids = std::vector<std::string>;
} // namespace servertest
