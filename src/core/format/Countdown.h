#pragma once

#include "engine/time/DateTime.h"

#include <string>

// Remaining time as text. A negative span reads as zero.
namespace heartwick::Utilities
{

// 1:02:03:04
std::string CreateCountdown(engine::TimeSpan span);
// 1d 02h 03m 04s
std::string CreateCountdownWithMarkers(engine::TimeSpan span);
std::string CreateCountdownPostFix(engine::TimeSpan span);
// 2d 05h 30m, 5h 03m 09s or 03m 09s
std::string CreateCountdownPostFixShort(engine::TimeSpan span);
// 27:03:09
std::string CreateCountdownDay(engine::TimeSpan span);
std::string CreateCountdownDay(int seconds);

} // namespace heartwick::Utilities
