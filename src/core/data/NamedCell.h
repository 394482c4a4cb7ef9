#pragma once

#include "core/data/Table.h"

#include <algorithm>

namespace heartwick
{

// The enumerator that a cell spells out. `names` lists them all, counting from 0. Any other text throws TableError.
template <class Enum>
Enum NamedCell(const Row& row, std::size_t index, std::span<const std::string_view> names)
{
    const auto found = std::ranges::find(names, Cell(row, index));
    if (found == names.end())
        throw TableError("cell " + std::to_string(index + 1) + " names the unknown kind \"" + row[index] + "\"");
    return static_cast<Enum>(found - names.begin());
}

} // namespace heartwick
