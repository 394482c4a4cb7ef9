/*
 * Builds the JSON text of analytics events and packs a batch of them for sending. AnalyticsEvent
 * makes one object, the batch joins such objects into an array, and Compress gzips an array above
 * the size limit.
 */
#include "services/telemetry/AnalyticsBatch.h"

#include <zlib.h>

namespace heartwick
{
namespace
{
std::string FormatLocalTime(DateTime time, TimeSpan offset)
{
    // The sign comes from the whole offset and the parts lose theirs, so an offset of minus 30
    // minutes still gives -00:30.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second(), time.Ticks % TicksPerSecond,
                       offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()), std::abs(offset.Minutes()));
}
} // namespace

AnalyticsBatch::AnalyticsBatch(const std::vector<std::string>& events)
    : Body("[" + Join(events, ",") + "]"), PlainSize(Body.size()), IsCompressed(PlainSize > MaxPlainBytes)
{
    if (IsCompressed)
        Body = Compress(std::move(Body));
}

std::string AnalyticsEvent(std::string_view eventType, DateTime localTime, TimeSpan utcOffset, std::uint64_t number,
                           std::string_view payload)
{
    // Type and payload go in unescaped: the payload must already be valid JSON, and the type must
    // hold no quotes.
    return fmt::format(R"({{"eventType":"{}","eventTimeLocal":"{}","client_event_count":{},"payload":{}}})", eventType,
                       FormatLocalTime(localTime, utcOffset), number, payload);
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
    // Cuts off the unused part of the worst-case buffer.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}
} // namespace heartwick
