/*
 * Builds one achievement tier from a table row and resolves its category name to the id of a
 * resource, hobby, job or boy. The constructor checks the row's size before it reads a cell,
 * converts love levels to the game's own numbering and looks up the target last. A tier that can't
 * be used is marked through its id or its target, and the reader of the table drops it.
 */
#include "progression/achievements/AchievementModel.h"

#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/NamedCell.h"
#include "core/data/ResourceModel.h"
#include "core/data/Universe.h"
#include "romance/character/Girl.h"

namespace heartwick
{

namespace
{

using Type = AchievementModel::AchievementType;

// Positions of the cells in a row. Ten columns are required, though just the first seven are read.
enum Column : std::size_t
{
    IdColumn,
    NameColumn,
    DescriptionColumn,
    TypeColumn,
    CategoryColumn,
    ValueColumn,
    RewardColumn,
    ColumnCount = 10
};

// Listed in the order of the AchievementType enumerators; keep the two in step.
constexpr std::string_view TypeNames[] = {"SoftCurrency", "Special", "HobbyLevel", "JobLevel", "BoyLevel", "DateDLC"};
constexpr short NoTarget = -1;

// Runs through the whole table, so among models of the same name the last one wins. No match gives
// NoTarget.
template <class Model, class NameOf>
short LastIdNamed(const IdMap<Model>& table, std::string_view name, NameOf nameOf)
{
    short id = NoTarget;
    for (const Model& model : table)
        if (std::invoke(nameOf, model) == name)
            id = model.Id;
    return id;
}

short FindTarget(Type type, std::string_view category)
{
    switch (type)
    {
    case Type::SoftCurrency:
        return LastIdNamed(Universe::Resources(), category, &ResourceModel::Name);
    case Type::Special:
        // The special categories have no table behind them. Their 0 or 1 only differs from
        // NoTarget, so that the row is kept.
        if (category == AchievementModel::TotalBoys)
            return 0;
        return category == AchievementModel::AllHobbies || category == AchievementModel::Participation ? 1 : NoTarget;
    case Type::HobbyLevel:
        // A hobby is matched by the name of its resource.
        return LastIdNamed(Universe::Hobbies(), category, [](const HobbyModel& hobby) { return hobby.Resource->Name; });
    case Type::JobLevel:
        return LastIdNamed(Universe::Jobs(), category, &JobModel::Name);
    case Type::BoyLevel:
        return LastIdNamed(Universe::Boys(), category, &BoyModel::Name);
    case Type::DateDLC:
        return category == AchievementModel::RevuvDate ? 0 : NoTarget;
    }
    return NoTarget;
}

// The table numbers the named love levels from 1, and leaves a gap before the endless ones.
double LoveLevelOfTableValue(double value)
{
    constexpr double LastNamedLevel = 10;
    // Table value 10 becomes level 9, and 12 becomes 10, so the numbering runs on without the gap.
    if (value > LastNamedLevel)
        return value - 2;
    return value > 1 ? value - 1 : value;
}

} // namespace

AchievementModel::AchievementModel(const Row& row)
{
    if (row.size() != ColumnCount)
    {
        // Returns before any field is set, which leaves the id at 0.
        ReportBadRow(row, NameColumn);
        return;
    }

    Name = row[NameColumn];
    Id = NumberCell<short>(row, IdColumn);
    Description = row[DescriptionColumn];
    Requirement = NamedCell<Type>(row, TypeColumn, TypeNames);
    Value = NumberCell<double>(row, ValueColumn);
    Reward = NumberCell<int>(row, RewardColumn);
    Category = row[CategoryColumn];

    if (Requirement == Type::BoyLevel)
    {
        // The text is adapted when Max Lover is the highest level that can be reached.
        if (Girl::MaxLevel() == LoveLevel::MaxLover)
            Description = ReplaceAll(Description, "Lover+ 1", "Max Lover");
        // The first level is where everybody starts, and is no achievement.
        if (Value == 1)
        {
            Id = 0;
            // Leaves before the lookup, so no missing target is logged for this row.
            return;
        }
        Value = LoveLevelOfTableValue(Value);
    }

    Target = FindTarget(Requirement, Category);
    // The target stays -1 in the model, and that keeps the tier out of the universe.
    if (Target == NoTarget)
        Log::Error("Could not find target {} for achievement type {}", Category, row[TypeColumn]);
}

} // namespace heartwick
