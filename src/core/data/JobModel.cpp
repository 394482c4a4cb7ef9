/*
 * Builds a job from a block of table rows: the first describes the job and how it is unlocked, and
 * each later one is a level. The constructor checks the shape of all rows before it sets a field,
 * then hands the header to ReadUnlockRule and the others to ReadLevel. Resources must be loaded
 * beforehand, since skills are looked up by name.
 */
#include "core/data/JobModel.h"

#include "core/data/GirlName.h"
#include "core/data/ResourceModel.h"
#include "core/data/UniverseData.h"
#include "core/hub/Utilities.h"

namespace heartwick
{

namespace
{

enum JobColumn : std::size_t
{
    JobNameColumn,
    JobIdColumn,
    JobSecondsColumn,
    JobTimeBlocksColumn,
    JobMoneyColumn,
    JobCyclesColumn,
    JobSpriteColumn,
    JobFirstSkillColumn,
    JobFirstLevelColumn,
    JobSecondSkillColumn,
    JobSecondLevelColumn,
    JobAvailableColumn,
    JobColumnCount
};

JobModel::JobState ReadLevel(const Row& row)
{
    const JobModel::JobState level{row[JobNameColumn], NumberCell<double>(row, JobSecondsColumn),
                                   NumberCell<int>(row, JobTimeBlocksColumn), NumberCell<double>(row, JobMoneyColumn),
                                   NumberCell<std::int64_t>(row, JobCyclesColumn)};
    // The timer counts in single precision, where a tiny duration is none at all.
    if (!(ToFloat(level.TimeToComplete) > 0) || std::isinf(ToFloat(level.TimeToComplete)))
        throw TableError(fmt::format("a cycle of \"{}\" must take some seconds", level.Name));
    return level;
}

// Handles three cases: no first skill leaves the job open, "Unlocked" in the first level cell ties
// it to a character, and otherwise both skills must exist.
void ReadUnlockRule(const UniverseData& universe, const Row& header, JobModel& job)
{
    if (header[JobFirstSkillColumn].empty())
        return;
    if (header[JobFirstLevelColumn] == "Unlocked")
    {
        job.UnlockHobby = {0, 0};
        job.UnlockLevel = {0, 0};
        const GirlName girl = Utilities::GetGirlFromString(header[JobFirstSkillColumn]);
        // Unknown is -1 and is raised to 0.
        job.UnlockDLC = static_cast<short>(std::max(0, RosterPosition(girl)));
        return;
    }
    for (const std::size_t column : {JobFirstSkillColumn, JobSecondSkillColumn})
    {
        const ResourceModel* skill = universe.StringToResource.Find(header[column]);
        if (!skill)
            throw TableError(fmt::format("Resource {} does not exist in the resource table.", header[column]));
        job.UnlockHobby.push_back(skill->Id);
        // Each level stands in the cell right after its skill, so the two columns must stay
        // neighbours.
        job.UnlockLevel.push_back(NumberCell<int>(header, column + 1));
    }
}

} // namespace

JobModel::JobModel(const UniverseData& universe, Rows rows)
{
    for (const Row& row : rows)
        if (row.size() != JobColumnCount)
        {
            ReportBadRow(row);
            return;
        }
    // Also catches an empty block, before front() is called on it.
    if (rows.size() < 2)
        throw TableError("a job needs at least one level");

    const Row& header = rows.front();
    Name = header[JobNameColumn];
    Id = NumberCell<short>(header, JobIdColumn);
    SpriteKey = header[JobSpriteColumn];
    Available = EqualsIgnoreCase(header[JobAvailableColumn], "true");
    ReadUnlockRule(universe, header, *this);
    // Table order becomes level order: a block of four rows gives States 0 to 2.
    for (const Row& row : rows.subspan(1))
        States.push_back(ReadLevel(row));
}

} // namespace heartwick
