/*
 * Turns a table row into a goal in two steps. The constructor copies the cells and keeps the
 * requirement in its raw form; InitGoal later builds the usable Requirement from it, so
 * Requirement is empty until then.
 */
#include "progression/goals/GoalModel.h"

#include "core/data/UniverseData.h"

namespace heartwick
{
namespace
{

// The order is that of the cells in a row; NoteColumn is not read but keeps the later indexes
// right.
enum Column : std::size_t
{
    IdColumn,
    NoteColumn,
    RequirementColumn,
    QuantityColumn,
    RewardTypeColumn,
    RewardAmountColumn,
    RewardTextColumn,
    RewardIconColumn,
};

} // namespace

GoalModel::GoalModel(const Row& row, const UniverseData* universe)
{
    Id = NumberCell<short>(row, IdColumn);
    if (universe)
    {
        requirement = BoyModel::BoyLevel::BuildRequirement(*universe, Cell(row, RequirementColumn),
                                                           NumberCell<std::int64_t>(row, QuantityColumn));
        Target = requirement.Id;
    }
    RewardType = Cell(row, RewardTypeColumn);
    RewardAmount = Cell(row, RewardAmountColumn);
    RewardText = Cell(row, RewardTextColumn);
    RewardIcon = Cell(row, RewardIconColumn);
}

void GoalModel::InitGoal()
{
    using enum heartwick::Requirement::RequirementType;
    // Clamped before narrowing: 3,000,000,000 becomes 2,147,483,647 and -5 becomes 0, where a bare
    // cast would change the value.
    const int quantity = static_cast<int>(std::clamp<std::int64_t>(requirement.Quantity, 0, INT32_MAX));
    switch (requirement.RequirementType)
    {
    case Skill:
        // Skill ids are passed on one lower, 3 as 2, while the Hobby case passes its id unchanged.
        Requirement = heartwick::Requirement::NewSkillRequirement(requirement.Id - 1, quantity, false);
        break;
    case Money:
        // Takes the unclamped quantity, so sums beyond the int range survive.
        Requirement = heartwick::Requirement::NewMoneyRequirement(static_cast<double>(requirement.Quantity), false);
        break;
    case Job:
        Requirement = heartwick::Requirement::NewJobRequirement(requirement.Id, quantity, false);
        break;
    case Hobby:
        Requirement = heartwick::Requirement::NewSkillRequirement(requirement.Id, quantity, false);
        break;
    case BoyLevel:
        Requirement = heartwick::Requirement::NewBoyLevelRequirement(requirement.Id, quantity);
        break;
    default:
        Requirement.reset();
    }
}

void GoalModel::SetAlternateReward(std::string rewardType, std::string rewardAmount, std::string rewardText)
{
    RewardType = std::move(rewardType);
    RewardAmount = std::move(rewardAmount);
    RewardText = std::move(rewardText);
}

} // namespace heartwick
