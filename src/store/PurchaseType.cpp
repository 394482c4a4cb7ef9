/*
 * Translates purchase types to their names and back through one table indexed by the enum's value.
 * The bundle functions cut their text out of those names, so changing a name also changes the
 * subject and the sprite key.
 */
#include "store/PurchaseType.h"

#include "engine/base/Strings.h"

#include <array>

namespace heartwick
{
namespace
{

constexpr auto names = std::to_array<std::string_view>({
    "TimeblockSmall",  "TimeblockMedium",  "TimeblockLarge",  "SkipReset",    "SpeedBoostSmall", "SpeedBoostMedium",
    "SpeedBoostLarge", "JumpFourHours",    "Jump1Day",        "Jump7Day",     "Timelord",        "Consumable2",
    "Consumable4",     "Consumable8",      "HalloweenBundle", "BoxersBundle", "RurBundle",       "VudevoBundle",
    "KigurumiBundle",  "ButlerBundle",     "SummerBundle",    "SethBundle",   "VezuzBundle",     "RizevBundle",
    "RPGBundle",       "MasqueradeBundle", "AceBundle",       "KimonoBundle", "TimeSkipSmall",   "TimeSkipMedium",
    "TimeSkipLarge",   "PirateBundle",     "HybridBundle",
});
// Catches a missing or extra name, 33 against HybridBundle's 32 plus one, but not two swapped
// ones. A type added after HybridBundle has to take its place here.
static_assert(names.size() == static_cast<std::size_t>(PurchaseType::HybridBundle) + 1);

} // namespace

std::string_view EnumName(PurchaseType type)
{
    // A value outside the table throws std::out_of_range.
    return names.at(static_cast<std::size_t>(type));
}

std::optional<PurchaseType> PurchaseTypeNamed(std::string_view name)
{
    for (std::size_t value = 0; value < names.size(); ++value)
        if (engine::EqualsIgnoreCase(names[value], name))
            return static_cast<PurchaseType>(value);
    return std::nullopt;
}

std::string_view BundleSubject(PurchaseType type)
{
    const std::string_view name = EnumName(type);
    // RPGBundle gives "RPG". In a name without "Bundle", rfind returns npos and the whole name
    // stays, as with Timelord.
    return name.substr(0, name.rfind("Bundle"));
}

std::string GetOutfitBundleName(PurchaseType type)
{
    return engine::ToLower(BundleSubject(type));
}

} // namespace heartwick
