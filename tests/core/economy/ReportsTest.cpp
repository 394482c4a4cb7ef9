/*
 * Checks in a running game that payments in quick succession are reported together: the first goes
 * out by itself, and one that follows too soon is held back and added to the next.
 */
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(EconomyReports, ThrottledDatesAreReportedWithTheNextOne)
{
    Driver game;
    game.Play("set GameStateMoney double 1000\ninclude after-tutorial.inc\nwait 2");
    const auto payForDate = [](double price) {
        PlayerResources::PlayerSubtractCash(price, "date");
        FreeTime::AllocateDateTime(1);
    };
    payForDate(100.9);
    payForDate(20);
    game.Wait(1.5);
    payForDate(3);
    game.Wait(120, 5);

    // Fractions are cut: 100.9 is sent as 100 and the balance 899.1 as 899. The held 20 joins the
    // later 3 as 23, and their two time blocks are likewise sent as one change of -2.
    game.Play(R"(expect request amount\W+-100\W+balance\W+899\W
                 expect request amount\W+-23\W+balance\W+876\W
                 expect request time_blocks_free\W+3\W[^}]*type_of_change\W+-2\W)");
    EXPECT_ANY_THROW(game.Play(R"(expect request amount\W+-20\W)"));
}

} // namespace
} // namespace heartwick
