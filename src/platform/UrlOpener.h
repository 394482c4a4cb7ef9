#pragma once

#include <string>

namespace platform
{

// Hands a web or mail address to the desktop's opener. Any other kind is refused, since it could start a program.
bool OpenUrl(const std::string& url);

} // namespace platform
