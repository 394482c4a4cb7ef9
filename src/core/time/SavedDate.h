#pragma once

#include "core/Prelude.h"

// The 64-bit form in which dates are saved: 62 bits of ticks, and above them a mark for the time zone.
namespace heartwick::SavedDate
{

inline constexpr std::int64_t UtcMark = std::int64_t{1} << 62;

// The zero date, which stands for "never", is 0.
inline std::int64_t ToBinary(DateTime utc)
{
    return utc.Ticks == 0 ? 0 : utc.Ticks | UtcMark;
}

// A date marked as local was converted to UTC when it was saved, so the mark can be dropped.
inline DateTime FromBinary(std::int64_t saved)
{
    return DateTime::FromTicks(saved & (UtcMark - 1));
}

inline bool HasZoneMark(std::int64_t saved)
{
    return saved < 0 || saved >= UtcMark;
}

} // namespace heartwick::SavedDate
