#pragma once

#include "store/Store2.h"

#include <array>

namespace heartwick
{

// The store's "Special" category: time blocks, the skip reset, speed boosts and time skips, all paid in diamonds.
class SpecialOffers
{
public:
    // The small, medium and large offer of one kind.
    struct Tiers
    {
        PurchaseType First;
        // Their catalogue ids contain this, followed by the size.
        std::string_view IdStem;
        std::array<Store2::PriceAndQuantity, 3> Offers;
    };

    static constexpr Tiers TimeBlocks{PurchaseType::TimeblockSmall, ".timeblocks.", {{{15, 1}, {50, 5}, {80, 10}}}};
    static constexpr Tiers SpeedBoosts{
        PurchaseType::SpeedBoostSmall, ".permanentboost.", {{{25, 2}, {50, 4}, {100, 8}}}};
    static constexpr Tiers TimedBoosts{PurchaseType::Consumable2, ".consumableboost.", {{{10, 2}, {15, 4}, {20, 8}}}};
    static constexpr Tiers TimeSkips{PurchaseType::TimeSkipSmall, ".timeskip.", {{{10, 4}, {25, 24}, {75, 168}}}};

    explicit SpecialOffers(Store2& owner) : store(owner) {}

    void Refresh();
    // Dims the boosts that the player has, and says what they add up to.
    void UpdateSpeedBoosts();
    void UpdateSkipResetText();
    void Update();

private:
    using Offer = std::optional<Store2::PriceAndQuantity>;

    void RefreshPermanentBoosts();
    void RefreshTimedBoosts();
    void RefreshTimeSkips();
    void RefreshTimeBlocks();
    void RefreshSkipReset();
    void UpdateTimers();
    void Sell(Button& button, Node& face, const Tiers& tiers, int size, const Offer& offer);
    Node& PermanentBoostsPanel() const;

    Store2& store;
    // A parallel event's boost without a known price is not for sale.
    std::array<bool, 3> boostIsPriced{true, true, true};
    float consumableTime = 1;
};

// When the timed boost of this size runs out; the zero date when it is not running.
DateTime& TimedBoostEnd(int size);

} // namespace heartwick
