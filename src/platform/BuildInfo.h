#pragma once

#include <string_view>

namespace platform
{

// "1.N.0"
std::string_view ApplicationVersion();
// 32 lower-case hexadecimal characters that tell this build from others.
std::string_view BuildHash();
// Its first seven, as the log and the build's details show it.
std::string_view ShortBuildHash();
// The name by which the desktop knows the game: its menu entry's, and so its window's and its notifications'.
std::string_view DesktopId();

} // namespace platform
