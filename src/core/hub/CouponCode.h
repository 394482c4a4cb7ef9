#pragma once

#include "core/Prelude.h"

#include <cstdint>
#include <vector>

namespace heartwick
{

// A code as the back-end knows it: in lower case, and without the blanks that come along when it is copied from a page.
inline std::string NormalizeCouponCode(std::string_view typed)
{
    constexpr std::string_view ZeroWidthSpace = "\u200b";
    for (std::size_t length = 0; length != typed.size();)
    {
        length = typed.size();
        typed = Trim(typed);
        if (typed.starts_with(ZeroWidthSpace))
            typed.remove_prefix(ZeroWidthSpace.size());
        if (typed.ends_with(ZeroWidthSpace))
            typed.remove_suffix(ZeroWidthSpace.size());
    }
    return ToLower(typed);
}

// The code as 16-bit units, each letter beyond the first plane as two; a byte that is no UTF-8 counts as the
// replacement character. The redeem step logs these, so that a code that the back-end doesn't know can be told
// apart from one that merely looks like it.
std::vector<std::uint16_t> CouponCodeUnits(std::string_view code);

} // namespace heartwick
