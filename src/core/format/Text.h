#pragma once

#include "core/format/Numbers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace heartwick
{

// Puts the arguments into a pattern at {0}, {1} and so on; "{{" and "}}" stand for the braces themselves.
// Patterns come from translations, so a broken or unmatched placeholder stays in the text instead of failing.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

template <class Value>
std::string ToText(const Value& value)
{
    if constexpr (std::is_floating_point_v<Value>)
        return FormatGeneral(value);
    else if constexpr (std::is_integral_v<Value>)
        return std::to_string(value);
    else
        return std::string(value);
}

// FillPlaceholders for texts and numbers alike: Format("x{0} {1}", 2, "Speed").
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values)
{
    return FillPlaceholders(pattern, {ToText(values)...});
}

} // namespace heartwick
