/*
 * Cuts table text into rows and cells; ReadTable calls TakeLine until it returns an empty line,
 * which a blank line and the end of the text both do.
 */
#include "core/data/Table.h"

namespace heartwick
{
namespace
{

constexpr char Delimiter = '`';

} // namespace

std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // Steps over the line end: two characters for CR LF, one for a lone CR or LF, none when the
    // text is used up.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : text.empty() ? 0 : 1);
    return line;
}

Table ReadTable(std::string_view text)
{
    Table rows;
    for (std::string_view line = TakeLine(text); !line.empty(); line = TakeLine(text))
        rows.push_back(Split(line, Delimiter));
    return rows;
}

const std::string& Cell(const Row& row, std::size_t index)
{
    if (index >= row.size())
        throw TableError("cell " + std::to_string(index + 1) + " is missing");
    return row[index];
}

void ReportBadRow(const Row& row, std::size_t nameCell)
{
    Log::Error("{} did not load correctly.", nameCell < row.size() ? row[nameCell] : row.empty() ? "" : row[0]);
}

} // namespace heartwick
