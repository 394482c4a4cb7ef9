/*
 * Converts between ticks counted from the start of year 1 and calendar dates, Unix seconds and ISO
 * text. Constructors and parser go through the Unix epoch, the base of the date library's day
 * count. Sums saturate first and are then clamped to the valid range, so a date far out of it ends
 * at the nearest limit instead of wrapping around.
 */
#include "engine/time/DateTime.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <date/date.h>
#include <fmt/format.h>
#include <sstream>

namespace engine
{

namespace
{

constexpr std::int64_t TicksPerDay = 86400 * TicksPerSecond;
constexpr int UnixEpochDay = 719162;
constexpr DateTime UnixEpoch{UnixEpochDay * TicksPerDay};

date::year_month_day CalendarDate(DateTime time)
{
    // The division drops the time of day. Tick 0 becomes day -719162 before the epoch, which is
    // the first of January of year 1.
    return date::sys_days{date::days{time.Ticks / TicksPerDay - UnixEpochDay}};
}

// Whether the text has the shape "2024-05-01", "2024-05-01T21:07:33", with at most nine digits of a second and a "Z" or
// "+02:00" after it. The date parser leaves a field unset when a number is longer than its field, and later computes
// with it, so a text of any other shape never reaches the parser.
bool HasIsoShape(std::string_view text)
{
    // A "d" in the shape stands for one digit, and other characters for themselves. The text is
    // shortened on a match alone, so after a failure another shape can be tried on it.
    const auto take = [&text](std::string_view shape) {
        if (text.size() < shape.size())
            return false;
        for (std::size_t i = 0; i < shape.size(); ++i)
            if (shape[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != shape[i])
                return false;
        text.remove_prefix(shape.size());
        return true;
    };
    if (!take("dddd-dd-dd"))
        return false;
    if (text.empty())
        return true;
    if (!take("Tdd:dd:dd"))
        return false;
    if (take("."))
    {
        const std::size_t digits = text.find_first_not_of("0123456789");
        const std::size_t count = digits == std::string_view::npos ? text.size() : digits;
        if (count == 0 || count > 9)
            return false;
        text.remove_prefix(count);
    }
    if (text == "Z")
        return true;
    if (!text.empty() && !take("+dd:dd") && !take("-dd:dd"))
        return false;
    return text.empty();
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Rounds because a product such as 0.1 times the tick rate may land just beside the whole
    // number.
    return {SaturateCast<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    return {SaturatingAdd(Ticks, other.Ticks)};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    return {SaturatingSubtract(Ticks, other.Ticks)};
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    return {std::clamp<std::int64_t>(ticks, 0, MaxTicks)};
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second)
{
    // The year is clamped, but a day past the end of its month runs on into the next: 2023-02-30
    // becomes 2023-03-02.
    const date::sys_days days = date::year{std::clamp(year, 1, 9999)} / month / day;
    // The sum is made in floating point, so large hours cannot overflow an int, and hour 25 falls
    // on the next day.
    return UnixEpoch + TimeSpan{days.time_since_epoch().count() * TicksPerDay} +
           TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return UnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const std::string normal = ReplaceAll(Trim(text), " ", "T");
    if (!HasIsoShape(normal))
        return std::nullopt;
    // A text with an offset is converted to UTC, so 21:07:33+02:00 gives 19:07:33. One without a
    // zone is taken as UTC, and a bare date as its midnight.
    for (const char* format : {"%FT%TZ", "%FT%T%Ez", "%FT%T", "%F"})
    {
        std::istringstream stream(normal);
        // The global locale could change how numbers are read.
        stream.imbue(std::locale::classic());
        date::sys_time<TickDuration> time;
        // Nothing may be left over, or a format without a zone would accept a text and drop its
        // offset.
        if (date::from_stream(stream, format, time) && stream.rdbuf()->in_avail() <= 0)
            return UnixEpoch + TimeSpan{time.time_since_epoch().count()};
    }
    return std::nullopt;
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

DateTime DateTime::Date() const
{
    return {Ticks - Ticks % TicksPerDay};
}

double DateTime::UnixSeconds() const
{
    return (*this - UnixEpoch).TotalSeconds();
}

std::string DateTime::ToIso() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::operator+(TimeSpan span) const
{
    return FromTicks(SaturatingAdd(Ticks, span.Ticks));
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return FromTicks(SaturatingSubtract(Ticks, span.Ticks));
}

} // namespace engine
