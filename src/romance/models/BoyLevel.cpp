/*
 * Turns one table row into a love level and its list of requirements. The constructor checks the
 * row and reads up to four pairs of name and quantity, and BuildRequirement resolves each name
 * against fixed words first and the universe's tables afterwards.
 */
#include "romance/models/BoyModel.h"

#include "core/data/ModelLookup.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;

constexpr std::size_t CellCount = 17;
constexpr std::size_t LevelCell = 4;
// Each of these holds a requirement's name, with its quantity in the next cell.
constexpr std::size_t RequirementCells[]{5, 7, 9, 11};

constexpr std::pair<std::string_view, Type> ResourceWords[]{
    {"Money", Type::Money},       {"MoneyConsumed", Type::MoneyConsume},
    {"Diamond", Type::Diamond},   {"DiamondConsumed", Type::DiamondConsume},
    {"Prestige", Type::Prestige}, {"PrestigeConsumed", Type::PrestigeConsume}};

short ResourceId(const UniverseData& universe, std::string_view name)
{
    const ResourceModel* resource = universe.StringToResource.Find(std::string(name));
    // A resource missing from the universe gives id 0, and the requirement is still created.
    return resource ? resource->Id : short{0};
}

} // namespace

BoyModel::BoyLevel::BoyLevel(short level, std::vector<BoyRequirement> requirements)
    : Level(level), Requirements(std::move(requirements))
{
}

BoyModel::BoyLevel::BoyLevel(const UniverseData& universe, const Row& row)
{
    // A row that is too short or does not begin its requirements with "Heart" is reported and
    // leaves a level without requirements.
    if (row.size() < CellCount || row[RequirementCells[0]] != "Heart")
    {
        ReportBadRow(row);
        return;
    }
    Level = NumberCell<short>(row, LevelCell);
    // The name in cell 7 goes with the quantity in cell 8, and so on up to cell 12, within the 17
    // cells checked above. Empty cells and "None" add nothing.
    for (const std::size_t cell : RequirementCells)
        if (!row[cell].empty() && Trim(row[cell]) != "None")
            Requirements.push_back(BuildRequirement(universe, row[cell], NumberCell<std::int64_t>(row, cell + 1)));
}

BoyModel::BoyRequirement BoyModel::BoyLevel::BuildRequirement(const UniverseData& universe,
                                                              std::string_view requirement, std::int64_t quantity)
{
    if (requirement == "Heart")
        return {Type::Heart, 0, quantity};
    for (const auto& [word, type] : ResourceWords)
        if (requirement == word)
            return {type, ResourceId(universe, word), quantity};
    // The two lover level requirements carry their meaning in the type alone, so the quantity cell
    // is ignored.
    if (requirement == "Zud Lover Level")
        return {Type::ZudLoverLevel, 0, 0};
    if (requirement == "Zedo Lover Level")
        return {Type::ZedoLoverLevel, 0, 0};

    // The first table with a match wins, so a name shared by a hobby and a job becomes the hobby.
    if (const auto* hobby = FirstNamed(universe.Hobbies, requirement))
        return {Type::Hobby, hobby->Id, quantity};
    if (const auto* job = FirstNamed(universe.Jobs, requirement))
        return {Type::Job, job->Id, quantity};
    if (const auto* date = FirstNamed(universe.Dates, requirement))
        return {Type::Date, date->Id, quantity};
    if (const auto* gift = FirstNamed(universe.Gifts, requirement))
        return {Type::Gift, gift->Id, quantity};
    if (const auto* boy = FirstNamed(universe.Boys, requirement))
        return {Type::BoyLevel, boy->Id, quantity};
    // A name found nowhere becomes a Skill requirement with id and quantity 0, and nothing is
    // logged.
    return {Type::Skill, 0, 0};
}

} // namespace heartwick
