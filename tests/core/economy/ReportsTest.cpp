#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace heartwick {
namespace {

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
    game.Play("wait 120 5\nprint requests");
}

} // namespace
} // namespace heartwick
