/*
 * Fills a profile card from a twelve-cell row, looking up its job, gift and skill by name in the
 * universe's tables, which must be loaded before it.
 */
#include "core/data/StatsModel.h"

#include "core/data/ModelLookup.h"

namespace heartwick
{
namespace
{

constexpr std::size_t StatsCellCount = 12;

} // namespace

StatsModel::StatsModel(const UniverseData& universe, const Row& row)
{
    if (row.size() != StatsCellCount)
    {
        ReportBadRow(row);
        return;
    }
    Id = NumberCell<short>(row, 0);
    Age = row[1];
    Birthday = row[2];
    FavouriteHobby = row[3];
    BloodType = row[4];
    // When several rows share the name the last one wins; no match gives null.
    FavouriteJob = LastNamed(universe.Jobs, row[5]);
    FavouriteFood = row[6];
    FavouriteGift = LastNamed(universe.Gifts, row[7]);
    Occupation = row[8];
    FavouriteSkill = LastNamed(universe.Hobbies, row[9]);
    Height = row[10];
}

} // namespace heartwick
