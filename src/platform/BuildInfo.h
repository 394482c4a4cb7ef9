#pragma once

#include <string_view>

namespace platform
{

// "1.N.0"
std::string_view ApplicationVersion();
// 32 lower-case hexadecimal characters that tell this build from others.
std::string_view BuildHash();

} // namespace platform
