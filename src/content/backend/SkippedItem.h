#pragma once

#include <string_view>

namespace heartwick
{
// One line for every inventory item that grants nothing, whether its record can't be read or no rule takes it.
void LogSkippedItem(std::string_view itemId, std::string_view why);
} // namespace heartwick
