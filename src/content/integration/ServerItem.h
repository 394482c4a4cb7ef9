#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace heartwick
{
// Something a player can own for good. A value is the item's bit in the saved set, so new items go at the end.
enum class ServerItem : int
{
    NSFW,
    SpeedBoost2,
    SpeedBoost4,
    SpeedBoost8,
    StarterPack,
    Ruvo,
    FullVoices,
    Zoru,
    DadoKigurumi,
    RevuvKigurumi,
    ZodavKigurumi,
    BoxersBundle,
    HalloweenBundle,
    KigurumiBundle,
    DadoButler,
    RevuvButler,
    Vudevo,
    Rur,
    ButlerBundle,
    ZodavButler,
    EliButler,
    Seth,
    SummerBundle,
    AnonButler,
    VazuziButler,
    ViriroButler,
    ZuziruvButler,
    ZivavodButler,
    ZuvButler,
    DuvaroriButler,
    ScaleButler,
    Vezuz,
    RevuvDate,
    DadoSummer,
    RevuvSummer,
    ZodavSummer,
    Rizev,
    KitsuneBundle,
    RPGBundle,
    MasqueradeBundle,
    DadoKimono,
    DadoBoxers,
    DadoHalloween,
    DadoMasquerade,
    RevuvKimono,
    EliSummer,
    Ace,
    KimonoBundle,
    Rirezed,
    PESFinishPack,
    PESStarterPack,
    PES1StoreBundle,
    ZodavMasquerade,
    EliMasquerade,
    VazuziMasquerade,
    Mac,
    PirateBundle,
    PES2StoreBundle,
    PES2FinishPack,
    PES2StarterPack,
    ZuziruvKimono,
    ZuvKimono,
    Albert,
    VudevoAnimated,
    AceAnimated,
    VezuzAnimated,
    SethAnimated,
    RurAnimated,
    ZoruAnimated,
    RuvoAnimated,
    RizevAnimated,
    RurBoy,
    VudevoBoy,
    SethBoy,
    VezuzBoy,
    RizevBoy,
    AceBoy,
    ScaleMasquerade,
    Dodadere,
    ZivavodSummer,
    VezuzRPG,
    RevuvMasquerade,
    DadoDrag,
    Virevidozure,
    HybridBundle,
};

inline constexpr int ServerItemCount = static_cast<int>(ServerItem::HybridBundle) + 1;

// The phone contacts that were bought, as flags.
enum class PhoneFlingPurchases : std::int64_t
{
    Unknown = 0,
    Dado = 1 << 0,
    Revuv = 1 << 1,
    Zodav = 1 << 2,
    Zor = 1 << 3,
    Rudi = 1 << 4,
    Vazuzi = 1 << 5,
    Viriro = 1 << 6,
    Zuziruv = 1 << 7,
    Zivavod = 1 << 8,
    Zuv = 1 << 9,
    Diduvive = 1 << 10,
    Scale = 1 << 11,
};

constexpr PhoneFlingPurchases operator|(PhoneFlingPurchases left, PhoneFlingPurchases right)
{
    return PhoneFlingPurchases{static_cast<std::int64_t>(left) | static_cast<std::int64_t>(right)};
}

// These ignore case.
std::optional<ServerItem> ParseServerItem(std::string_view name);
// For a name that the tables promise is an item: one that is none throws std::invalid_argument.
ServerItem ServerItemNamed(std::string_view name);
std::string_view NameOf(ServerItem item);
PhoneFlingPurchases ParsePhoneFling(std::string_view name);

namespace VantrelIntegration
{
using heartwick::PhoneFlingPurchases;
using heartwick::ServerItem;
} // namespace VantrelIntegration
} // namespace heartwick
