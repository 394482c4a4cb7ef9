/*
 * Turns one table row into a HobbyModel, reporting a row of the wrong length or with an unknown
 * skill and leaving it unfinished, and throwing a TableError for a time or top level out of range.
 */
#include "progression/hobbies/HobbyModel.h"

#include "core/Prelude.h"
#include "core/data/UniverseData.h"

namespace heartwick
{

namespace
{

// The order is that of the cells in a row. ColumnCount must stay last: it comes to 8, the length
// that a row must have.
enum Column : std::size_t
{
    IdColumn,
    SkillColumn,
    InitialTimeColumn,
    IncreaseColumn,
    SpriteColumn,
    NameColumn,
    TimeBlocksColumn,
    MaxLevelColumn,
    ColumnCount
};

// Every level gets an entry in a table, so a slip of the finger must not ask for millions.
constexpr int MostLevels = 10'000;

} // namespace

HobbyModel::HobbyModel(const UniverseData& universe, const Row& row)
{
    if (row.size() != ColumnCount)
    {
        ReportBadRow(row, SkillColumn);
        return;
    }
    Resource = universe.StringToResource.Find(row[SkillColumn]);
    if (!Resource)
    {
        Log::Error("Resource {} does not exist in the resource table.", row[SkillColumn]);
        return;
    }

    Id = NumberCell<short>(row, IdColumn);
    Name = row[NameColumn];
    InitialTime = NumberCell<double>(row, InitialTimeColumn);
    IncreasePerLevel = NumberCell<double>(row, IncreaseColumn);
    SpriteKey = row[SpriteColumn];
    TimeBlocks = NumberCell<int>(row, TimeBlocksColumn);
    MaxLevel = NumberCell<int>(row, MaxLevelColumn);

    // Written as a negation so that a NaN fails too. A factor below 1 passes, and makes each level
    // shorter than the one before.
    if (!(InitialTime > 0 && IncreasePerLevel > 0))
        throw TableError(fmt::format("every level of \"{}\" must take some seconds", Name));
    if (MaxLevel < 0 || MaxLevel > MostLevels)
        throw TableError(fmt::format("the top level of \"{}\" must be 0 to {}", Name, MostLevels));
}

} // namespace heartwick
