#pragma once

#include "core/Prelude.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{

// One line of a data table, split into its cells. Cells count from 0.
using Row = std::vector<std::string>;
using Table = std::vector<Row>;
// The rows of one entity that spreads over several lines.
using Rows = std::span<const Row>;

// A row that makes no sense. A model's constructor may throw it: the loader logs it and skips the entity.
class TableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Splits a table's text into rows at line ends and into cells at backticks. The first empty line ends the table.
Table ReadTable(std::string_view text);

// Removes the first line from `text` and returns it. A line ends at LF, CR or CR LF.
std::string_view TakeLine(std::string_view& text);

// These throw TableError when the cell is missing or holds no such number.
const std::string& Cell(const Row& row, std::size_t index);
template <typename T>
T NumberCell(const Row& row, std::size_t index)
{
    if (const auto number = ParseNumber<T>(Cell(row, index)))
        return *number;
    throw TableError("cell " + std::to_string(index + 1) + " should hold a number, not \"" + row[index] + "\"");
}

// Logs that the row, known by its cell `nameCell`, "did not load correctly.".
void ReportBadRow(const Row& row, std::size_t nameCell = 0);

} // namespace heartwick
