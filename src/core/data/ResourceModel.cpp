/*
 * Fills a resource from a six-cell row; any other width is logged and leaves Id 0, on which Build
 * drops it.
 */
#include "core/data/ResourceModel.h"

namespace heartwick
{
namespace
{

enum Column : std::size_t
{
    NameCell,
    IdCell,
    SingularCell,
    PluralCell,
    SpriteCell,
    NoteCell,
    CellCount
};

} // namespace

ResourceModel::ResourceModel(const Row& row)
{
    if (row.size() != CellCount)
    {
        ReportBadRow(row);
        return;
    }
    Id = NumberCell<short>(row, IdCell);
    Name = row[NameCell];
    SpriteKey = row[SpriteCell];
    // Neither name gets a translation id, so GetText gives both in English.
    Singular = LocalizationContext(row[SingularCell]);
    Plural = LocalizationContext(row[PluralCell]);
}

} // namespace heartwick
