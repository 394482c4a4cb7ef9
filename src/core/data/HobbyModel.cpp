/*
 * Reads one hobby from its table row and ties it to the skill it raises. The resource table must
 * be loaded first, because the skill is found there by name.
 */
#include "core/data/HobbyModel.h"

#include "core/Prelude.h"
#include "core/data/UniverseData.h"

namespace heartwick
{

namespace
{

// The order is that of the table's cells, and the last value is the cell count a row must have.
enum HobbyColumn : std::size_t
{
    HobbyIdColumn,
    HobbySkillColumn,
    HobbyInitialTimeColumn,
    HobbyIncreaseColumn,
    HobbySpriteColumn,
    HobbyNameColumn,
    HobbyTimeBlocksColumn,
    HobbyMaxLevelColumn,
    HobbyColumnCount
};

// Every level gets an entry in a table, so a slip of the finger must not ask for millions.
constexpr int MostLevels = 10'000;

} // namespace

HobbyModel::HobbyModel(const UniverseData& universe, const Row& row)
{
    if (row.size() != HobbyColumnCount)
    {
        ReportBadRow(row, HobbySkillColumn);
        return;
    }
    // Resolved before the id is set, so a hobby with an unknown skill keeps id 0.
    Resource = universe.StringToResource.Find(row[HobbySkillColumn]);
    if (!Resource)
    {
        Log::Error("Resource {} does not exist in the resource table.", row[HobbySkillColumn]);
        return;
    }

    Id = NumberCell<short>(row, HobbyIdColumn);
    Name = row[HobbyNameColumn];
    InitialTime = NumberCell<double>(row, HobbyInitialTimeColumn);
    IncreasePerLevel = NumberCell<double>(row, HobbyIncreaseColumn);
    SpriteKey = row[HobbySpriteColumn];
    TimeBlocks = NumberCell<int>(row, HobbyTimeBlocksColumn);
    MaxLevel = NumberCell<int>(row, HobbyMaxLevelColumn);

    // Written as a negated test so that a value that is not a number fails as well.
    if (!(InitialTime > 0 && IncreasePerLevel > 0))
        throw TableError(fmt::format("every level of \"{}\" must take some seconds", Name));
    if (MaxLevel < 0 || MaxLevel > MostLevels)
        throw TableError(fmt::format("the top level of \"{}\" must be 0 to {}", Name, MostLevels));
}

} // namespace heartwick
