#pragma once

#include <string_view>

namespace server
{
// Whether arrays and objects in the text nest more than `limit` deep, judged before parsing, since a parser's work and
// memory grow with the depth. Brackets inside strings don't count; the text need not be valid JSON.
bool NestsDeeperThan(std::string_view text, int limit);
} // namespace server
