/*
 * Feeds MeasureRequest the bytes received so far and checks both its verdict and the length it
 * reports, for requests with no body, with a stated length and in chunks.
 */
#include "server/RequestFraming.h"

namespace
{
using server::Framing;
using Arrival = Framing::Arrival;

TEST(RequestFramingTest, TellsWhenARequestHasComeWhole)
{
    // Both limits are small so that short literals can cross them. The head and the body are
    // limited separately.
    constexpr std::size_t MaxHead = 64;
    constexpr std::size_t MaxBody = 10;
    struct Case
    {
        std::string_view Bytes;
        Arrival State;
        // The whole request's, where the head tells it.
        std::size_t Length;
    };
    // The 64 filler bytes alone use up the limit, so the head with its request line is over it.
    const std::string longHead = "GET / HTTP/1.1\r\nX: " + std::string(MaxHead, 'x') + "\r\n\r\n";
    // In the TooLong case with a stated length, the head takes 39 bytes and the body 11, one over
    // the limit, and the sum of 50 is reported. With chunks, 6 + 5 = 11 is refused as soon as the
    // second size is read, at byte 61. A length or chunk size that can't be read ends the request
    // right there, as Whole: 39 bytes for the length of -1.
    for (const auto& [bytes, state, length] : {
             Case{"", Arrival::Partial, 0},
             {"GET / HTTP/1.1\r\nHost: x\r\n", Arrival::Partial, 0},
             {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", Arrival::Whole, 27},
             {longHead, Arrival::Refused, 0},
             // A length names the body's end, in any case of the name; what follows belongs to no request.
             {"POST / HTTP/1.1\r\ncontent-length: 4\r\n\r\n{}", Arrival::Partial, 42},
             {"POST / HTTP/1.1\r\nContent-Length:  4 \r\n\r\n{}  extra", Arrival::Whole, 44},
             {"POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n{", Arrival::TooLong, 39 + 11},
             {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", Arrival::Whole, 60},
             {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Arrival::Whole, 39},
             {"POST / HTTP/1.1\r\n\r\n{}", Arrival::Whole, 19},
             // Chunks, with an extension and a trailer; their lengths add up against the limit.
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n", Arrival::Partial, 0},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\n{}\r\n0\r\n\r\n", Arrival::Whole, 63},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nT: 1\r\n", Arrival::Partial, 0},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nT: 1\r\n\r\n", Arrival::Whole, 58},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n5\r\n", Arrival::TooLong, 61},
             {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", Arrival::Whole, 51},
         })
    {
        const Framing framing = server::MeasureRequest(bytes, MaxHead, MaxBody);
        EXPECT_EQ(framing.State, state) << bytes;
        EXPECT_EQ(framing.Bytes, length) << bytes;
    }
}
} // namespace
