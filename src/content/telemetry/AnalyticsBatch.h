#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// The body of one telemetry request.
struct AnalyticsBatch
{
    static constexpr std::size_t MaxPlainBytes = 128;

    // Takes each event as its JSON text.
    explicit AnalyticsBatch(const std::vector<std::string>& events);

    std::string Body;
    std::size_t PlainSize = 0;
    bool IsCompressed = false;
};

// Wraps a payload in the envelope that every event has. Both are JSON texts.
std::string AnalyticsEvent(std::string_view eventType, DateTime localTime, TimeSpan utcOffset, std::uint64_t number,
                           std::string_view payload);

// In gzip's format.
std::string Compress(std::string data);
} // namespace heartwick
