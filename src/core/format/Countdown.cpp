/*
 * Writes a time span as countdown text in several layouts. Each layout first raises a negative
 * span to zero, so an overdue countdown shows zeros and no minus signs.
 */
#include "core/format/Countdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace heartwick::Utilities
{

using engine::TimeSpan;

namespace
{

TimeSpan NotNegative(TimeSpan span)
{
    return std::max(span, TimeSpan{});
}

} // namespace

std::string CreateCountdown(TimeSpan span)
{
    span = NotNegative(span);
    return fmt::format("{}:{:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string CreateCountdownWithMarkers(TimeSpan span)
{
    span = NotNegative(span);
    return fmt::format("{}d {:02}h {:02}m {:02}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

std::string CreateCountdownPostFix(TimeSpan span)
{
    return CreateCountdownWithMarkers(span);
}

std::string CreateCountdownPostFixShort(TimeSpan span)
{
    span = NotNegative(span);
    // The largest unit decides the layout, and days must be tested first: Hours is only the rest
    // within a day, so exactly 2 days has 0 hours. Seconds are dropped only when there are days.
    if (span.Days() > 0)
        return fmt::format("{}d {:02}h {:02}m", span.Days(), span.Hours(), span.Minutes());
    if (span.Hours() > 0)
        return fmt::format("{}h {:02}m {:02}s", span.Hours(), span.Minutes(), span.Seconds());
    return fmt::format("{:02}m {:02}s", span.Minutes(), span.Seconds());
}

std::string CreateCountdownDay(TimeSpan span)
{
    span = NotNegative(span);
    // Days are folded into the hours, so 1 day and 3 hours start with 1 * 24 + 3 = 27.
    return fmt::format("{:02}:{:02}:{:02}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

std::string CreateCountdownDay(int seconds)
{
    return CreateCountdownDay(TimeSpan{seconds * engine::TicksPerSecond});
}

} // namespace heartwick::Utilities
