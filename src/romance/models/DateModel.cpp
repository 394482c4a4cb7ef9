/*
 * Builds one kind of date from a table row and tells which terms apply at a love level. A row has
 * five general cells, then three groups of five, one for each growth stage. The constructor fills
 * the optional stages, and StageAt later picks among them.
 */
#include "romance/models/DateModel.h"

#include "romance/models/GrowthStage.h"

#include <algorithm>
#include <array>

namespace heartwick
{
namespace
{

constexpr std::size_t DateCellCount = 20;
constexpr std::size_t AnimalCell = 5;
constexpr std::size_t HybridCell = 10;
constexpr std::size_t HumanCell = 15;

std::optional<DateModel::DateTransformation> ReadStage(const Row& row, std::size_t first)
{
    // An empty price cell marks the whole stage as absent, and its other four cells are not read.
    if (row[first].empty())
        return std::nullopt;
    return DateModel::DateTransformation{.TimeBlocks = NumberCell<int>(row, first + 2),
                                         .Price = NumberCell<double>(row, first),
                                         .DiamondCost = NumberCell<int>(row, first + 4),
                                         .Hearts = NumberCell<std::int64_t>(row, first + 1),
                                         .Time = NumberCell<double>(row, first + 3)};
}

Requirement::DateType ReadDateType(const std::string& name)
{
    // The order must follow the table ids, since an id is the position plus 1: Coaster, at
    // position 2, gets id 3 and so flag 4.
    static constexpr std::array<std::string_view, DateKindCount> names{"Dinner", "BoatRide", "Coaster", "Carnival",
                                                                       "Masquerade"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw TableError("there is no kind of date called \"" + name + "\"");
    return DateTypeOfId(static_cast<int>(found - names.begin()) + 1);
}

} // namespace

DateModel::DateModel(const Row& row)
{
    // Checked before any cell is indexed, as the reads below reach cell 19.
    if (row.size() != DateCellCount)
    {
        ReportBadRow(row);
        return;
    }
    Name = row[0];
    Id = NumberCell<short>(row, 1);
    Singular = LocalizationContext(row[2]);
    Plural = LocalizationContext(row[3]);
    SpriteKey = row[4];
    Animal = ReadStage(row, AnimalCell);
    Hybrid = ReadStage(row, HybridCell);
    Human = ReadStage(row, HumanCell);
    DateType = ReadDateType(Name);
}

const DateModel::DateTransformation* DateModel::StageAt(int love) const
{
    const GrowthStage stage = StageAtLove(love);
    if (stage == GrowthStage::Animal && Animal)
        return &*Animal;
    // Also serves the animal stage when animal terms are missing. The fallback only goes forward:
    // hybrid terms are not used at the human stage.
    if (stage != GrowthStage::Human && Hybrid)
        return &*Hybrid;
    return Human ? &*Human : nullptr;
}

} // namespace heartwick
