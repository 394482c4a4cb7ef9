#pragma once

#include <span>
#include <string>
#include <string_view>

namespace heartwick
{
// What kind of item an id names, which says what it grants (ItemGrant.h), whether the store sells it or the back-end's
// inventory holds it.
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

// Whether the item is this game's: another game's items are none of ours.
bool IsOurItem(std::string_view itemId);

// Whether the inventory applies the item now: only ours, and during a parallel event the main game's items wait for the
// player's return.
bool InventoryTakes(std::string_view itemId, const ItemContext& context);

// Whether an outfit bundle's key, such as "butlerbundle", names a bundle that dresses anybody: an item of its own,
// and an outfit type.
bool NamesOutfitBundle(std::string_view key, std::span<const std::string> outfitTypes);

// Whether what the kind grants is as much as the item counts, so that a count of none or less grants nothing.
bool GrantsByCount(ItemRule rule);
} // namespace heartwick
