#include "core/hub/Diamonds.h"

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Inside an event that pays in its own currency the wallet holds that currency and the real diamonds wait aside; a
// forced price is paid in those all the same.
TEST(Diamonds, APriceIsTakenFromItsOwnCurrencyAndOnlyWhenItIsCovered)
{
    struct Case
    {
        bool InEvent;
        bool Forced;
        int Price;
        bool Paid;
        int WalletAfter;
        int DiamondsAfter;
        std::string_view Announced;
    };
    // The wallet holds 7 and the diamonds 20 (the same 7 outside an event).
    const Case cases[] = {
        {false, false, 7, true, 0, 0, "diamonds item -7 0"},
        {false, false, 8, false, 7, 7, ""},
        {false, true, 3, true, 4, 4, "diamonds item -3 4"},
        {true, false, 7, true, 0, 20, "pes_currency item -7 0"},
        {true, false, 8, false, 7, 20, ""},
        {true, true, 8, true, 7, 12, "diamonds item -8 12"},
        {true, true, 21, false, 7, 20, ""},
    };
    Headless game;
    Universe::EventRules.PaysInEventCurrency = true;
    std::string heard;
    PlayerResources::OnPlayerChange.AddListener(Static, [&heard](const PlayerResources::PlayerChange& change) {
        heard += fmt::format("{} {} {} {}", change.Resource, change.ItemId, change.Amount, change.Balance);
    });

    for (const Case& c : cases)
    {
        Universe::PES = false;
        PlayerResources::SetDiamonds(7);
        Universe::PES = c.InEvent;
        if (c.InEvent)
            Utilities::SetDiamonds(20);
        heard.clear();

        const bool paid = Utilities::Pay(c.Price, {.ItemId = "item", .ForceDiamonds = c.Forced});

        const auto at = fmt::format("in event {}, forced {}, price {}", c.InEvent, c.Forced, c.Price);
        EXPECT_EQ(paid, c.Paid) << at;
        EXPECT_EQ(PlayerResources::Diamonds(), c.WalletAfter) << at;
        EXPECT_EQ(Utilities::GetDiamonds(), c.DiamondsAfter) << at;
        EXPECT_EQ(heard, c.Announced) << at;
    }
    Universe::PES = false;
}

} // namespace
} // namespace heartwick
