#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{

// What a diamond purchase buys. The value picks the purchase's bit in the save; the name goes to the back-end.
enum class PurchaseType : std::int32_t
{
    TimeblockSmall,
    TimeblockMedium,
    TimeblockLarge,
    SkipReset,
    SpeedBoostSmall,
    SpeedBoostMedium,
    SpeedBoostLarge,
    JumpFourHours,
    Jump1Day,
    Jump7Day,
    Timelord,
    Consumable2,
    Consumable4,
    Consumable8,
    HalloweenBundle,
    BoxersBundle,
    RurBundle,
    VudevoBundle,
    KigurumiBundle,
    ButlerBundle,
    SummerBundle,
    SethBundle,
    VezuzBundle,
    RizevBundle,
    RPGBundle,
    MasqueradeBundle,
    AceBundle,
    KimonoBundle,
    TimeSkipSmall,
    TimeSkipMedium,
    TimeSkipLarge,
    PirateBundle,
    HybridBundle,
};

inline constexpr PurchaseType OutfitBundleTypes[] = {
    PurchaseType::HalloweenBundle,  PurchaseType::BoxersBundle, PurchaseType::KigurumiBundle,
    PurchaseType::ButlerBundle,     PurchaseType::SummerBundle, PurchaseType::RPGBundle,
    PurchaseType::MasqueradeBundle, PurchaseType::KimonoBundle, PurchaseType::PirateBundle,
    PurchaseType::HybridBundle,
};

std::string_view EnumName(PurchaseType type);

// Ignores case.
std::optional<PurchaseType> PurchaseTypeNamed(std::string_view name);

// The type's name without its "Bundle": a character's name, or an outfit's.
std::string_view BundleSubject(PurchaseType type);

// The sprite key of the outfits in an outfit bundle, such as "halloween".
std::string GetOutfitBundleName(PurchaseType type);

} // namespace heartwick
