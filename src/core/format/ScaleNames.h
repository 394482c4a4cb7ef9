#pragma once

#include "core/data/Language.h"

#include <span>
#include <string_view>

namespace heartwick
{

// One language's words for a thousand, a million and onwards: entry i names 10^(3i + 3).
// The two lists need not be of the same length.
struct ScaleNames
{
    std::span<const std::string_view> Full;
    std::span<const std::string_view> Short;
};

ScaleNames ScaleNamesOf(Language language);

} // namespace heartwick
