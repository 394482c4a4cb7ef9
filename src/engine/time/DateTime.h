#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

inline constexpr std::int64_t TicksPerSecond = 10'000'000;

// A length of time in ticks of 100 ns. Its arithmetic stops at the limits instead of overflowing.
struct TimeSpan
{
    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "d.hh:mm:ss", each with the sign of the whole.
    int Days() const { return static_cast<int>(Ticks / TicksPerSecond / 86400); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

// A moment, in ticks since the start of the year 1; the default is that "zero date". It knows no time zone, and its
// arithmetic stays within the years 1 to 9999.
struct DateTime
{
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t Ticks = 0;

    // Brings any stored number into range.
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    // Reads "2027-01-04", optionally followed by "T" or a blank and "12:00:00", a fraction, and "Z" or "+01:00".
    static std::optional<DateTime> ParseIso(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeSpan{Ticks}.Hours(); }
    int Minute() const { return TimeSpan{Ticks}.Minutes(); }
    int Second() const { return TimeSpan{Ticks}.Seconds(); }
    // Midnight of the same day.
    DateTime Date() const;
    double UnixSeconds() const;
    // "2027-01-04T12:00:00Z"
    std::string ToIso() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks} - TimeSpan{other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace engine
