/*
 * Turns table rows into achievement and goal models in the universe, one row at a time.
 */
#include "progression/TableAnswers.h"

#include "core/data/TableLoaders.h"
#include "core/data/TableRequests.h"
#include "progression/achievements/AchievementModel.h"
#include "progression/goals/GoalModel.h"

namespace heartwick
{
namespace
{

// The model looks up its target by name, so the resources, hobbies, jobs and boys must be loaded
// before these rows.
void ReadAchievementRow(const Row& row)
{
    const auto achievement = std::make_shared<AchievementModel>(row);
    // Raised before the row is judged, so the id of a row that is dropped for want of a target
    // still counts.
    Universe::MaxAchievementId = std::max(Universe::MaxAchievementId, achievement->Id);
    if (achievement->Id != 0 && achievement->Target >= 0)
        TableLoaders::Insert(Universe::Achievements, achievement->Id, achievement);
}

} // namespace

void AnswerProgressTables()
{
    TableRequests::ReadAchievement.Answer(&ReadAchievementRow);
    TableRequests::ReadGoal.Answer(
        [](const Row& row, const UniverseData& universe) { TableLoaders::Build(Universe::Goals, row, &universe); });
}

} // namespace heartwick
