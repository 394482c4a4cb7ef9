#include "ServerFixture.h"

#include "server/HttpServer.h"

#include <malloc.h>

namespace servertest
{
namespace
{
TEST_F(ServerTest, GoesOnServingAfterHostileBodies)
{
    const std::string token = Token("one");
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& body : Ids{"", "{\"Data\":", "<html>", "[]", R"({"Data": 5})", R"({"Data":)" + deep + "}"})
        EXPECT_EQ(Post("client/SetUserData", body, {{"X-Authorization", token}})->body,
                  R"({"Error":{"ErrorType":47}})");

    const std::string bomb = heartwick::Compress(std::string(32 << 20, ' '));
    for (const char* path : {"tracking/v1/TrackEvent", "no/such/path"})
    {
        // The server may hang up before the client has sent it all.
        const auto reply = Post(path, bomb, {{"X-Authorization", token}, {"Content-Encoding", "gzip"}});
        EXPECT_TRUE(!reply || reply->status == 413) << path;
    }
    // A body that claims more than any operation takes is read to its end, so that the client hears why.
    const auto tooLong = Post("client/SetUserData", std::string((4 << 20) + 1, 'x'), {{"X-Authorization", token}});
    ASSERT_TRUE(tooLong) << httplib::to_string(tooLong.error());
    EXPECT_EQ(tooLong->status, 413);
    EXPECT_EQ(Client().Put("/client/GetTime", "{}", "application/json")->status, 405);
    EXPECT_EQ(Client().Get("/content/Android/art_1f", {{"Range", "bytes=0-,0-,0-"}})->status, 416);
    EXPECT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
}

TEST_F(ServerTest, ABodyLongerThanItsOperationNeedsOrNestedDeepIsMalformed)
{
    const std::string token = Token("one");
    const std::string padding(100 << 10, 'x');
    EXPECT_EQ(ErrorOf("", "login/LoginWithAndroid", {{"DeviceId", "two"}, {"CreateAccount", true}, {"Pad", padding}}),
              BadRequest);
    EXPECT_EQ(Login("two", false)["Error"]["ErrorType"], 11);
    // A save may be long.
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"hw_save", padding}}}}), Success);

    json nested = json::array();
    for (int depth = 0; depth < 40; ++depth)
        nested = json::array({nested});
    EXPECT_EQ(ErrorOf(token, "tracking/v1/TrackEvent", nested), BadRequest);
    EXPECT_EQ(
        ErrorOf(token, "tracking/v1/TrackEvent", json::array({{{"eventType", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}}})),
        Success);
}

TEST_F(ServerTest, DeepBracketsTakeLittleMemory)
{
    constexpr std::size_t Allowed = 50 << 20;
    const std::string token = Token("one");
    const std::string deep(4 << 20, '[');
    ResetPeak();
    const std::size_t before = PeakBytes();
    for (int repeat = 0; repeat < 3; ++repeat)
    {
        for (const auto& [path, key] :
             {std::pair<std::string, std::string>("login/LoginWithAndroid", ""), {"tracking/v1/TrackEvent", token}})
        {
            const auto reply = Post(path, deep, {{"X-Authorization", key}});
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->body, R"({"Error":{"ErrorType":47}})") << path;
        }
    }
    if (PeakIsMeaningful)
    {
        EXPECT_LT(PeakBytes(), before + Allowed);
    }
    EXPECT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
}

TEST_F(ServerTest, LargeUserDataLeavesNoMemoryHeldOnceAnswered)
{
    constexpr std::size_t Allowed = 50 << 20;
    const std::string token = Token("one");
    const std::string deep(4 << 20, '[');
    ASSERT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
    const std::size_t idle = HeldBytes();
    for (int body = 0; body < 20; ++body)
        EXPECT_EQ(Post("client/SetUserData", deep, {{"X-Authorization", token}})->body,
                  R"({"Error":{"ErrorType":47}})");
    if (PeakIsMeaningful)
    {
        EXPECT_LT(HeldBytes(), idle + Allowed) << "idle " << (idle >> 20) << " MiB";
    }
}

// A body as large as user data may be, of values laid out as `unit` repeats them, up to the closing of `tail`.
std::string LargeBody(std::string_view head, std::string_view unit, std::string_view tail)
{
    constexpr std::size_t Bytes = (4 << 20) - 256;
    std::string body(head);
    while (body.size() + unit.size() + 1 + tail.size() < Bytes)
        body.append(unit).append(",");
    body.pop_back();
    return body.append(tail);
}

TEST_F(ServerTest, LargeAcceptedBodiesLeaveNoMemoryHeldOnceAnswered)
{
    constexpr std::size_t Allowed = 50 << 20;
    constexpr int InARow = 3;
    constexpr int AtOnce = 5;
    const std::string token = Token("one");
    const std::string chain = std::string(29, '[') + std::string(29, ']');
    // Each is answered as a success: what SetUserData doesn't know it leaves alone.
    const std::vector<std::pair<std::string, std::string>> shapes = {
        {"chains 30 deep", LargeBody(R"({"Data": {"k": "v"}, "More": [)", chain, "]}")},
        {"short strings", LargeBody(R"({"Data": {"k": "v"}, "More": [)", R"("k")", "]}")},
        {"many members", LargeBody(R"({"Data": {"k": "v"}, "More": {)", R"("":{})", "}}")},
        {"one long string", LargeBody(R"({"Data": {"k": ")", "", R"("}})")},
    };
    const auto send = [this, &token](const std::string& body) {
        const RawConnection connection(running->Port());
        connection.Send(fmt::format("POST /client/SetUserData HTTP/1.1\r\nHost: x\r\nX-Authorization: {}\r\n"
                                    "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                                    token, body.size()));
        connection.Send(body);
        return connection.Reply(120s);
    };
    ASSERT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
    // Nothing that was freed in making the bodies counts as held.
    malloc_trim(0);
    const std::size_t idle = HeldBytes();
    for (const auto& [shape, body] : shapes)
    {
        ASSERT_THAT(send(body), testing::HasSubstr("\r\n\r\n{}")) << shape;
        for (int repeat = 1; repeat < InARow; ++repeat)
            send(body);
        std::vector<std::string> replies(AtOnce);
        {
            std::vector<std::jthread> together;
            for (std::string& reply : replies)
                together.emplace_back([&] { reply = send(body); });
        }
        EXPECT_EQ(std::ranges::count_if(replies, [](const std::string& reply) { return reply.ends_with("\r\n{}"); }),
                  AtOnce)
            << shape;
        if (PeakIsMeaningful)
        {
            EXPECT_LT(HeldBytes(), idle + Allowed) << shape << ", idle " << (idle >> 20) << " MiB";
        }
    }
}

TEST_F(ServerTest, IdleAndTricklingConnectionsLeaveOrdinaryRequestsAnswered)
{
    constexpr int Idle = 200;
    constexpr int Trickling = 20;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int connection = 0; connection < Idle; ++connection)
        idle.push_back(std::make_unique<RawConnection>(running->Port()));
    ASSERT_TRUE(std::ranges::all_of(idle, &RawConnection::Connected));

    std::atomic<bool> done = false;
    std::vector<std::jthread> tricklers;
    for (int client = 0; client < Trickling; ++client)
        tricklers.emplace_back([this, &done] {
            const RawConnection connection(running->Port());
            const std::string_view request = "POST /client/GetTime HTTP/1.1\r\nHost: x\r\n";
            for (std::size_t sent = 0; sent < request.size() && !done; ++sent)
            {
                connection.Send(request.substr(sent, 1));
                std::this_thread::sleep_for(300ms);
            }
        });

    // Well short of the time for which a head may trickle in, so that a worker held by a trickler still fails the
    // request, and long enough for a sanitized build on a machine that runs many tests at once.
    constexpr auto Patience = server::HttpServer::HeadTime / 3;
    for (int request = 0; request < 20; ++request)
    {
        std::this_thread::sleep_for(100ms);
        httplib::Client client = Client();
        client.set_connection_timeout(Patience);
        client.set_read_timeout(Patience);
        client.set_write_timeout(Patience);
        const auto reply = client.Post("/client/GetTime", "{}", "application/json");
        ASSERT_TRUE(reply) << "request " << request << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(json::parse(reply->body)["Time"], "2027-01-04T12:00:00.000Z");
    }
    done = true;
}

TEST_F(ServerTest, BodiesThatTrickleHoldNoWorker)
{
    constexpr int Slow = 40;
    constexpr auto Patience = 1s;
    const std::string head = "POST /login/LoginWithAndroid HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                             "Content-Length: 100\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int client = 0; client < Slow; ++client)
    {
        slow.push_back(std::make_unique<RawConnection>(running->Port()));
        slow.back()->Send(head + "{");
    }
    ASSERT_TRUE(std::ranges::all_of(slow, &RawConnection::Connected));
    // A byte from each every four seconds, until the logins are through.
    const std::jthread trickle([&slow](const std::stop_token& stop) {
        for (int beat = 0; beat < 40 && !stop.stop_requested(); ++beat)
        {
            for (int tenth = 0; tenth < 40 && !stop.stop_requested(); ++tenth)
                std::this_thread::sleep_for(100ms);
            for (const auto& connection : slow)
                connection->Send(" ");
        }
    });

    for (int login = 0; login < 10; ++login)
    {
        httplib::Client client = Client();
        client.set_connection_timeout(Patience);
        client.set_read_timeout(Patience);
        client.set_write_timeout(Patience);
        const json body = {{"DeviceId", fmt::format("device {}", login)}, {"CreateAccount", true}};
        const auto reply = client.Post("/login/LoginWithAndroid", body.dump(), "application/json");
        ASSERT_TRUE(reply) << "login " << login << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(json::parse(reply->body)["Created"], true);
    }
}

// A client that asks for a package and takes its reply a few bytes at a time, starting over every few seconds, until
// it is told to stop.
void ReadSlowly(int port, const std::stop_token& stop)
{
    constexpr int MostRounds = 20;
    constexpr auto Round = 5s;
    constexpr auto Beat = 3s;
    constexpr std::size_t BytesABeat = 64;
    for (int round = 0; round < MostRounds && !stop.stop_requested(); ++round)
    {
        const RawConnection connection(port);
        connection.Send("GET /content/Android/big_2a HTTP/1.1\r\nHost: x\r\n\r\n");
        const auto start = std::chrono::steady_clock::now();
        for (auto beat = start; std::chrono::steady_clock::now() - start < Round && !stop.stop_requested();)
        {
            if (std::chrono::steady_clock::now() >= beat)
            {
                connection.Take(BytesABeat);
                beat += Beat;
            }
            std::this_thread::sleep_for(50ms);
        }
    }
}

TEST_F(ServerTest, ClientsThatReadALargeReplySlowlyLeaveEveryLoginAnsweredAtOnce)
{
    constexpr std::size_t PackageBytes = 22 << 20;
    constexpr int Logins = 30;
    constexpr auto Patience = 1s;
    std::string package(PackageBytes, '\0');
    for (std::size_t at = 0; at < package.size(); ++at)
        package[at] = static_cast<char>(at * 7 % 251);
    Write("content/Android/big_2a", package);

    for (const int slowReaders : {16, 32})
    {
        std::vector<std::jthread> slow;
        for (int reader = 0; reader < slowReaders; ++reader)
            slow.emplace_back([port = running->Port()](const std::stop_token& stop) { ReadSlowly(port, stop); });
        // Long enough for every one of them to have asked, and for the first replies to have filled their sockets.
        std::this_thread::sleep_for(1s);

        int answered = 0;
        for (int login = 0; login < Logins; ++login)
        {
            std::this_thread::sleep_for(100ms);
            httplib::Client client = Client();
            client.set_connection_timeout(Patience);
            client.set_read_timeout(Patience);
            client.set_write_timeout(Patience);
            // A handful of devices, so that the address's allowance of new accounts lasts.
            const json body = {{"DeviceId", fmt::format("device {}", login % 5)}, {"CreateAccount", true}};
            const auto reply = client.Post("/login/LoginWithAndroid", body.dump(), "application/json");
            answered += reply && json::parse(reply->body).contains("AuthToken") ? 1 : 0;
        }
        EXPECT_EQ(answered, Logins) << "with " << slowReaders << " slow readers";
    }

    // A reader that takes what it is sent gets the whole package, however it is sent.
    const auto whole = Client().Get("/content/Android/big_2a");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_TRUE(whole->body == package) << "got " << whole->body.size() << " bytes";
}

TEST_F(ServerTest, AFloodOfIdleSocketsClosesNoRequestThatHasBegun)
{
    // Enough to take each of the address's places four times over. The real requests' heads stay open while the
    // flood is made, and a head that takes longer than its deadline is closed, rightly: a short flood keeps this about
    // the flood however busy the machine is.
    constexpr int Flood = 4 * server::HttpServer::MostWaitingFromOneAddress;
    constexpr int Real = 10;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4 * Flood);
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < 2 * Flood + 1000)
        GTEST_SKIP() << "Too few open files are allowed here to hold the flood.";

    const std::string_view request = "POST /client/GetTime HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
    // From another address, and from the same one as the real clients.
    for (const char* flooder : {"127.0.0.2", "127.0.0.1"})
    {
        std::vector<std::unique_ptr<RawConnection>> real;
        for (int client = 0; client < Real; ++client)
        {
            real.push_back(std::make_unique<RawConnection>(running->Port()));
            real.back()->Send(request.substr(0, 20));
        }
        // With no pause: what the server has not read yet has begun as well.
        const auto begun = std::chrono::steady_clock::now();
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int connection = 0; connection < Flood; ++connection)
            idle.push_back(std::make_unique<RawConnection>(running->Port(), flooder));
        ASSERT_TRUE(std::ranges::all_of(idle, &RawConnection::Connected)) << flooder;
        for (const auto& client : real)
            client->Send(request.substr(20));
        const auto held =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
        // The server closes each connection once it has answered, so a long patience costs nothing.
        for (int client = 0; client < Real; ++client)
            EXPECT_THAT(real[client]->Reply(server::HttpServer::RequestTime),
                        testing::HasSubstr("2027-01-04T12:00:00.000Z"))
                << "client " << client << ", flooded from " << flooder << ", its head held for " << held.count()
                << " ms";
    }
}
} // namespace
} // namespace servertest
