/*
 * Compiles the pattern anew on each call, so a malformed one throws std::regex_error.
 */
#include "driver/DriverState.h"

#include <regex>

namespace heartwick
{

bool MatchesPattern(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

} // namespace heartwick
