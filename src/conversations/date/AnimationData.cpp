/*
 * Parses a table of text lines with cells parted by backticks into rows keyed by their first cell,
 * which TryGetInfo then looks up. The second cell is not kept.
 */
#include "conversations/date/AnimationData.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace heartwick
{
namespace
{

constexpr std::size_t AnimationColumns = 5;

// A blank cell means "no value"; any other is kept with its surrounding spaces.
std::optional<std::string> AnimationCell(const std::string& cell)
{
    return engine::Trim(cell).empty() ? std::nullopt : std::optional(cell);
}

} // namespace

AnimationData AnimationData::Parse(std::string_view source)
{
    AnimationData table;
    for (const std::string& line : engine::Split(source, '\n'))
    {
        if (engine::Trim(line).empty())
            continue;
        const std::vector<std::string> cells = engine::Split(line, '`');
        // Checked before the blank id below, so a short line throws even without an id.
        if (cells.size() < AnimationColumns)
            throw std::invalid_argument("Malformed input CSV");
        if (engine::Trim(cells[0]).empty())
            continue;
        Info info{cells[0], AnimationCell(cells[2]), AnimationCell(cells[3]), AnimationCell(cells[4])};
        // An id that occurs twice makes emplace fail, which rejects the whole table.
        if (!table.rows.emplace(cells[0], std::move(info)).second)
            throw std::invalid_argument("Malformed input CSV");
    }
    return table;
}

std::optional<AnimationData::Info> AnimationData::TryGetInfo(std::string_view id) const
{
    const auto found = rows.find(id);
    return found == rows.end() ? std::nullopt : std::optional(found->second);
}

} // namespace heartwick
