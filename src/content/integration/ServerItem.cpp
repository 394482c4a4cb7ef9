/*
 * Translates between item names and enum values through tables whose positions carry the meaning:
 * an index in ItemNames is the value of the ServerItem, and an index in FlingNames is the bit
 * number of a phone contact. Parsing scans a table from the front, and NameOf indexes it directly.
 * Reordering a table without its enum would therefore change what a name stands for.
 */
#include "content/integration/ServerItem.h"

#include "core/Prelude.h"

#include <span>

namespace heartwick
{
namespace
{
// clang-format off
constexpr std::string_view ItemNames[] = {
    "NSFW", "SpeedBoost2", "SpeedBoost4", "SpeedBoost8", "StarterPack", "Ruvo", "FullVoices", "Zoru", "DadoKigurumi",
    "RevuvKigurumi", "ZodavKigurumi", "BoxersBundle", "HalloweenBundle", "KigurumiBundle", "DadoButler",
    "RevuvButler", "Vudevo", "Rur", "ButlerBundle", "ZodavButler", "EliButler", "Seth", "SummerBundle", "AnonButler",
    "VazuziButler", "ViriroButler", "ZuziruvButler", "ZivavodButler", "ZuvButler", "DuvaroriButler", "ScaleButler",
    "Vezuz", "RevuvDate", "DadoSummer", "RevuvSummer", "ZodavSummer", "Rizev", "KitsuneBundle", "RPGBundle",
    "MasqueradeBundle", "DadoKimono", "DadoBoxers", "DadoHalloween", "DadoMasquerade", "RevuvKimono", "EliSummer",
    "Ace", "KimonoBundle", "Rirezed", "PESFinishPack", "PESStarterPack", "PES1StoreBundle", "ZodavMasquerade",
    "EliMasquerade", "VazuziMasquerade", "Mac", "PirateBundle", "PES2StoreBundle", "PES2FinishPack",
    "PES2StarterPack", "ZuziruvKimono", "ZuvKimono", "Albert", "VudevoAnimated", "AceAnimated", "VezuzAnimated",
    "SethAnimated", "RurAnimated", "ZoruAnimated", "RuvoAnimated", "RizevAnimated", "RurBoy", "VudevoBoy", "SethBoy",
    "VezuzBoy", "RizevBoy", "AceBoy", "ScaleMasquerade", "Dodadere", "ZivavodSummer", "VezuzRPG", "RevuvMasquerade",
    "DadoDrag", "Virevidozure", "HybridBundle"};

// Must keep the order of the PhoneFlingPurchases flags, since ParsePhoneFling derives the flag
// from the position.
constexpr std::string_view FlingNames[] = {
    "Dado", "Revuv", "Zodav", "Zor", "Rudi", "Vazuzi", "Viriro", "Zuziruv", "Zivavod", "Zuv", "Diduvive", "Scale"};
// clang-format on

static_assert(std::ssize(ItemNames) == ServerItemCount);

std::optional<int> IndexOf(std::span<const std::string_view> names, std::string_view name)
{
    for (int index = 0; index < std::ssize(names); ++index)
        if (EqualsIgnoreCase(names[index], name))
            return index;
    return std::nullopt;
}
} // namespace

std::optional<ServerItem> ParseServerItem(std::string_view name)
{
    const auto index = IndexOf(ItemNames, name);
    // "speedboost4" is found at index 2, which is ServerItem::SpeedBoost4.
    return index ? std::optional(ServerItem{*index}) : std::nullopt;
}

ServerItem ServerItemNamed(std::string_view name)
{
    if (const std::optional<ServerItem> item = ParseServerItem(name))
        return *item;
    throw std::invalid_argument("Invalid item name " + std::string(name));
}

std::string_view NameOf(ServerItem item)
{
    // As an unsigned number a negative value becomes huge, so the single comparison below rejects
    // values under and over the table alike.
    const auto index = static_cast<std::size_t>(item);
    return index < std::size(ItemNames) ? ItemNames[index] : std::string_view("an unknown item");
}

PhoneFlingPurchases ParsePhoneFling(std::string_view name)
{
    const auto index = IndexOf(FlingNames, name);
    // "Zodav" sits at index 2, so it yields 1 << 2 = 4. The 64-bit one matches the enum's
    // underlying type. An unmatched name gives Unknown, which is 0 and adds nothing when combined
    // with other flags.
    return index ? PhoneFlingPurchases{std::int64_t{1} << *index} : PhoneFlingPurchases::Unknown;
}
} // namespace heartwick
