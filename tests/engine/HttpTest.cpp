/*
 * Runs transfers against a small httplib server on this machine, which the fixture starts on a
 * thread of its own for each test. Callbacks run inside Http::Pump on the test's thread, so the
 * tests send, pump and then look at the transfer or at what a callback noted. One route answers at
 * once; the other stalls halfway until the fixture's promise lets it go.
 */
#include "engine/net/Http.h"
#include "support/Headless.h"
#include "support/Process.h"

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace heartwick
{
namespace
{

struct HttpTest : testing::Test
{
    HttpTest()
    {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.status = 418;
            reply.body = request.get_header_value("X-Flavour") + request.body;
        });
        server.Get("/half", [this](const httplib::Request&, httplib::Response& reply) {
            // Announces 8 bytes, hands over 4 and blocks; returning false afterwards breaks the
            // reply off short.
            reply.set_content_provider(8, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                released.wait();
                return false;
            });
        });
        url = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        Eventually([this] { return server.is_running(); });
    }
    ~HttpTest() override
    {
        // Replacing the promise abandons its shared state, which wakes a provider still waiting on
        // it. Without this the server's thread could not be joined.
        release = {};
        server.stop();
    }

    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return Eventually([&] {
            Http::Pump();
            return condition();
        });
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::string url;
    // Declared last, so that it is joined before the server it runs is destroyed.
    std::jthread thread;
};

TEST_F(HttpTest, AReplyComesOnALaterFrameToALivingOwner)
{
    const HttpRequest request{"POST", url + "/echo", {{"X-Flavour", "mint"}, {"Content-Type", "text/plain"}}, " tea"};
    std::vector<std::string> replies;
    const auto note = [&](const HttpTransfer& reply) {
        replies.push_back(fmt::format("{} {}", reply.Status, reply.Body));
    };
    auto owner = std::make_unique<Object>();
    Http::Send(request, {owner.get(), note});
    Http::Send(request, {Static, note});
    Http::WaitForLoopback(60);
    EXPECT_TRUE(replies.empty());
    // Both transfers went out, but the callback whose owner is gone must be dropped, which leaves
    // one reply of two.
    owner.reset();
    Http::Pump();
    EXPECT_EQ(replies, std::vector<std::string>{"418 mint tea"});
}

TEST_F(HttpTest, AStalledTransferShowsProgressAndCanBeCancelledOrCutShort)
{
    int callbacks = 0;
    const auto cancelled = Http::Send({.Url = url + "/half"}, {Static, [&](const HttpTransfer&) { ++callbacks; }});
    const auto cut = Http::Send({.Url = url + "/half"});
    // 4 of 8 bytes have come, hence 0.5.
    ASSERT_TRUE(PumpUntil([&] { return cancelled->Progress == 0.5f && cut->Progress == 0.5f; }));

    cancelled->Cancelled = true;
    Http::Pump();
    EXPECT_TRUE(cancelled->IsDone);
    EXPECT_EQ(callbacks, 0);

    release = {};
    ASSERT_TRUE(PumpUntil([&] { return cut->IsDone; }));
    EXPECT_FALSE(cut->Succeeded());
}

TEST_F(HttpTest, PlainHttpAndFilesAreRefusedExceptOnThisMachine)
{
    // The first host name only begins like the loopback address, and the second has localhost as
    // the user name before the @, so both lead elsewhere.
    for (const char* address :
         {"http://127.0.0.1.heartwick.invalid/", "http://localhost@heartwick.invalid/", "file:///etc/hostname"})
    {
        const auto transfer = Http::Send({.Url = address});
        ASSERT_TRUE(PumpUntil([&] { return transfer->IsDone; }));
        EXPECT_EQ(transfer->NetworkError, "Unsupported protocol") << address;
    }
}

} // namespace
} // namespace heartwick
