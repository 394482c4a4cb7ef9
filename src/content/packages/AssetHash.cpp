/*
 * Gives a version a readable text, and tests a text for being hexadecimal, which an empty one is
 * not.
 */
#include "content/packages/AssetHash.h"

#include <fmt/format.h>

namespace heartwick
{
std::string AssetHash::ToString() const
{
    return fmt::format("{}/{} ({}B{})", Parent, Hash, Size, BuiltIn ? "; Built In" : "");
}

bool IsHexadecimal(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}
} // namespace heartwick
