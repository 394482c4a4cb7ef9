/*
 * Builds the telemetry wire format: AnalyticsEvent wraps one payload as JSON text, and
 * AnalyticsBatch joins such texts into an array and compresses it if it is long enough.
 */
#include "content/telemetry/AnalyticsBatch.h"

#include <charconv>
#include <zlib.h>

namespace heartwick
{
namespace
{
// A number with zeros in front, to a width that counts its sign.
void AppendPadded(std::string& text, std::int64_t value, int width)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    std::array<char, 24> digits{};
    const char* start = digits.data();
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    if (*start == '-')
    {
        text += '-';
        ++start;
        // The sign uses up one place: -5 at width 3 gives "-05". A number wider than its field is
        // written whole.
        --width;
    }
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, width - (end - start))), '0');
    text.append(start, end);
}

// Written piece by piece: every event has one, and a chat that is opened again sends hundreds at once.
void AppendLocalTime(std::string& text, DateTime time, TimeSpan offset)
{
    const auto part = [&text](std::int64_t value, int width, char after) {
        AppendPadded(text, value, width);
        text += after;
    };
    part(time.Year(), 4, '-');
    part(time.Month(), 2, '-');
    part(time.Day(), 2, 'T');
    part(time.Hour(), 2, ':');
    part(time.Minute(), 2, ':');
    part(time.Second(), 2, '.');
    // The offset's sign is taken from its ticks and written here, because minus half an hour has 0
    // hours and would lose it. The parts after it are therefore written without one.
    part(time.Ticks % TicksPerSecond, 7, offset.Ticks < 0 ? '-' : '+');
    part(std::abs(offset.Hours()), 2, ':');
    AppendPadded(text, std::abs(offset.Minutes()), 2);
}
} // namespace

// The sizes are read from Body, so Body must stay declared before them. A body of 128 bytes stays
// plain, one of 129 is compressed.
AnalyticsBatch::AnalyticsBatch(const std::vector<std::string>& events)
    : Body("[" + Join(events, ",") + "]"), PlainSize(Body.size()), IsCompressed(PlainSize > MaxPlainBytes)
{
    if (IsCompressed)
        Body = Compress(std::move(Body));
}

std::string AnalyticsEvent(std::string_view eventType, DateTime localTime, TimeSpan utcOffset, std::uint64_t number,
                           std::string_view payload)
{
    std::string event = R"({"eventType":")";
    // The fixed text and the time take 88 characters, which leaves 8 for the number. A longer
    // number merely costs another allocation.
    event.reserve(event.size() + eventType.size() + payload.size() + 96);
    event += eventType;
    event += R"(","eventTimeLocal":")";
    AppendLocalTime(event, localTime, utcOffset);
    event += R"(","client_event_count":)";
    event += std::to_string(number);
    event += R"(,"payload":)";
    event += payload;
    event += '}';
    return event;
}

std::string Compress(std::string data)
{
    // Adding 16 makes zlib write a gzip header and trailer instead of its own.
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    constexpr int MemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();

    // With room for the worst case, one call does it all.
    std::string packed(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts off the part of the worst-case room that was not used.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}
} // namespace heartwick
