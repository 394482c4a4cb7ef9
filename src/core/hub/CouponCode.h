#pragma once

#include "core/Prelude.h"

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

} // namespace heartwick
