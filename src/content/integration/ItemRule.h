#pragma once

#include <span>
#include <string>
#include <string_view>

namespace heartwick
{
// What an inventory item does to the game.
enum class ItemRule
{
    Ignored,
    DiamondRefund,
    TokenRefund,
    Diamonds,
    AdultContent,
    StarterPack,
    EventStoreBundle,
    OutfitBundle,
    Preregistration,
    Voices,
    DatePack,
    Kitsune,
    Virevidozure,
    EventStarterPack,
    EventFinishPack,
    PhoneContact,
    Outfit,
    Character,
};

// What an item's meaning depends on, besides its id.
struct ItemContext
{
    std::span<const std::string> OutfitTypes;
    bool InParallelEvent = false;
    // Empty while no parallel event is loaded.
    std::string_view EventStarterPack;
    std::string_view EventFinishPack;
};

ItemRule RuleFor(std::string_view itemId, const ItemContext& context);
} // namespace heartwick
