/*
 * Builds a line of text from a row of any length: missing cells become empty, and fewer than two
 * cells are logged without a throw.
 */
#include "core/data/LocalizationToken.h"

#include "core/Prelude.h"
#include "core/data/Table.h"

namespace heartwick
{

LocalizationToken::LocalizationToken(const Row& row)
{
    const auto cell = [&row](std::size_t index) { return index < row.size() ? row[index] : std::string(); };
    Id = cell(0);
    English = ReplaceAll(cell(1), "\\n", "\n");
    Note = cell(2);
    AudioId = cell(3);
    if (row.size() < 2)
        Log::Error("Localization: {} did not load correctly.", Id);
}

} // namespace heartwick
