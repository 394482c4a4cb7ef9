/*
 * Fills an outfit from a seven-cell row, or from a character and a sprite key alone, and collects
 * the table's distinct sprite keys in the shared Types.
 */
#include "core/data/OutfitModel.h"

#include <algorithm>

namespace heartwick
{
namespace
{

constexpr std::size_t OutfitCellCount = 7;

} // namespace

OutfitModel::OutfitModel(const Row& row)
{
    if (row.size() != OutfitCellCount)
    {
        ReportBadRow(row);
        return;
    }
    Name = row[0];
    Id = NumberCell<short>(row, 1);
    BoyId = NumberCell<short>(row, 3);
    DiamondCost = NumberCell<int>(row, 4);
    NSFW = row[5].find("NSFW") != std::string::npos;
    SpriteKey = row[6];
    // The number cells have been read by now, so a row that throws on one of them adds no key.
    if (std::ranges::find(Types, SpriteKey) == Types.end())
        Types.push_back(SpriteKey);
}

OutfitModel::OutfitModel(short boyId, const std::string& spriteKey)
    : Id(-1), BoyId(boyId), Name(spriteKey), SpriteKey(spriteKey)
{
}

int OutfitModel::CompareTo(const OutfitModel* other) const
{
    return other ? ToLower(Name).compare(ToLower(other->Name)) : 1;
}

} // namespace heartwick
