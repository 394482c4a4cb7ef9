/*
 * Builds a gift from its table row and answers which name and picture a given character sees. The
 * constructor reads the common cells first and then the optional override columns, which fill maps
 * keyed by character. Pictures arrive later through SetSprite; until then only their keys are
 * known. Both getters fall back to the gift's own name or picture when a character has no
 * override.
 */
#include "core/data/GiftModel.h"

#include "core/hub/Utilities.h"

#include <algorithm>

namespace heartwick
{
namespace
{

constexpr std::size_t MinimumCellCount = 10;
constexpr std::size_t OverrideNamesCell = 8;
constexpr std::size_t OverrideSpritesCell = 11;

// The override columns are optional, and count only under their exact titles.
bool HasColumns(const Row& row, const Row& header, std::size_t first, std::initializer_list<std::string_view> titles)
{
    // Both rows must reach this end before the header is sliced, as a subspan past its end is
    // undefined. The names need 11 cells and the sprites 13.
    const std::size_t end = first + titles.size();
    return row.size() >= end && header.size() >= end &&
           std::ranges::equal(titles, std::span(header).subspan(first, titles.size()));
}

// A blank override cell counts as nobody, whether it was split into no parts or into one blank
// part.
bool NamesNobody(const std::vector<std::string>& characters)
{
    return characters.empty() || (characters.size() == 1 && Trim(characters[0]).empty());
}

} // namespace

GiftModel::GiftModel(const Row& row, const Row& header)
{
    if (row.size() < MinimumCellCount)
    {
        ReportBadRow(row);
        return;
    }
    Name = row[0];
    Id = NumberCell<short>(row, 1);
    Singular = LocalizationContext(row[2]);
    Plural = LocalizationContext(row[3]);
    SpriteKey = row[4];
    Price = NumberCell<double>(row, 5);
    Hearts = NumberCell<std::int64_t>(row, 6);
    DiamondCategory = NumberCell<int>(row, 7);

    const auto list = [&row](std::size_t cell) { return Split(row[cell], ','); };
    // The sprite columns are looked at only when the name columns are present.
    if (!HasColumns(row, header, OverrideNamesCell, {"OverrideNameFor", "OverrideNameSingular", "OverrideNamePlural"}))
        return;
    LoadOverrideNames(list(OverrideNamesCell), list(OverrideNamesCell + 1), list(OverrideNamesCell + 2));
    if (HasColumns(row, header, OverrideSpritesCell, {"OverrideSpriteFor", "OverrideSpriteKey"}))
        LoadOverrideSprites(list(OverrideSpritesCell), list(OverrideSpritesCell + 1));
}

void GiftModel::LoadOverrideNames(const List& characters, const List& singulars, const List& plurals)
{
    // The three lists are matched by position, so with unequal lengths none of them is used. The
    // gift itself stays valid and keeps its common name.
    if (characters.size() != singulars.size() || characters.size() != plurals.size())
    {
        Log::Error("Error parsing gift CSV: Incorrect number of override names");
        return;
    }
    if (NamesNobody(characters))
        return;
    // The first entry wins when a character is listed twice.
    for (std::size_t i = 0; i < characters.size(); ++i)
        overrideNames.try_emplace(Utilities::GetGirlFromString(characters[i]), LocalizationContext(singulars[i]),
                                  LocalizationContext(plurals[i]));
}

void GiftModel::LoadOverrideSprites(const List& characters, const List& keys)
{
    // Checked apart from the names, so a mistake in the sprite columns leaves the override names
    // in place.
    if (characters.size() != keys.size())
    {
        Log::Error("Error parsing gift CSV: Incorrect number of override sprite keys");
        return;
    }
    if (NamesNobody(characters))
        return;
    for (std::size_t i = 0; i < characters.size(); ++i)
        overrideSpriteKeys.try_emplace(Utilities::GetGirlFromString(characters[i]), keys[i]);
}

const LocalizedModel& GiftModel::GetName(GirlName girlName) const
{
    const auto found = overrideNames.find(girlName);
    // The gift is itself a LocalizedModel, so the fallback returns its own wording. The reference
    // is good only while the gift lives.
    return found != overrideNames.end() ? found->second : *this;
}

const SpritePtr& GiftModel::GetSprite(GirlName girlName) const
{
    const auto found = overrideSprites.find(girlName);
    // An entry that holds a null sprite also falls back to the default picture.
    return found != overrideSprites.end() && found->second ? found->second : defaultSprite;
}

void GiftModel::SetSprite(GirlName girlName, SpritePtr sprite)
{
    if (overrideSpriteKeys.empty())
        Log::Warning("Attempting to set override sprite with no override sprite data");
    else
        overrideSprites[girlName] = std::move(sprite);
}

} // namespace heartwick
