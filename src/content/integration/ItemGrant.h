#pragma once

#include "content/integration/ItemRule.h"
#include "content/integration/ServerItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{

// The bits of GameState::PurchasedSpeedBoosts.
namespace BoostBit
{
inline constexpr int Times2 = 1;
inline constexpr int Times4 = 2;
inline constexpr int Times8 = 4;
} // namespace BoostBit

// What an item gives the player, the same whether the store has just sold it or the back-end's inventory holds it.
// What a path does around it is the path's own: the store thanks the player and reports the purchase, the inventory
// waits for the back-end to consume what is used up, and an event's packs are opened once inside their event.
// The goods that hang on the item's key (a diamond pack's size, an outfit, a character, a phone contact) are answered
// by the handlers of VantrelIntegration::Grants.
struct ItemGrant
{
    // The bit of the owned items that records it.
    std::optional<ServerItem> Record;
    int Diamonds = 0;
    // The currency of the universe in force: the event's, inside one.
    int Currency = 0;
    double Cash = 0;
    int TimeBlocks = 0;
    // A bit of BoostBit; an event's starter pack takes its event's (EventPackBoost).
    int Boost = 0;
    bool EventBoost = false;
    // The strong finish's skips, as bits, and a multiplier more on every job and hobby.
    int FinishSkips = 0;
    bool Multipliers = false;
    bool Voices = false;
    bool CountsAchievements = false;
    // A pack of characters, whose names the title data may change.
    bool RenamesCharacters = false;

    bool operator==(const ItemGrant&) const = default;
};

// What the kind of item grants; a kind that nothing fixed goes with grants nothing here.
const ItemGrant& GrantOf(ItemRule rule);

// The first event's starter pack brought the x4 boost; those after it bring the x8.
int EventPackBoost(std::string_view eventId);

// Who hands out a grant, for the telemetry of a purchase.
struct GrantSource
{
    std::string Type;
    std::string ItemId;
};

// Hands out the record, the currencies, the time blocks and the boost of a grant, and lets the handlers answer what
// it grants of theirs. The finish skips and the multipliers are the store's to give. A source reports the
// currencies as chosen by the player. Nothing is saved.
void GiveGrant(const ItemGrant& grant, std::string_view eventId, const std::optional<GrantSource>& source);

} // namespace heartwick
