/*
 * Checks the wallet of cash and diamonds. Balances stop at zero, and setters only note a change:
 * listeners hear of it at FlushEvents, one call per currency with the latest value.
 */
#include "core/economy/PlayerResources.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace PlayerResources;

TEST(Wallet, NeverGoesBelowZero)
{
    SetCash(1000);
    PlayerSubtractCash(250, "gift");
    EXPECT_EQ(Cash(), 750);
    PlayerSubtractCash(9000, "date");
    EXPECT_EQ(Cash(), 0);
    PlayerSetDiamonds(-5, "girl_req", "girl_1");
    EXPECT_EQ(Diamonds(), 0);
}

TEST(Wallet, AnnouncesAFramesChangesOnceWithTheLastValue)
{
    std::vector<double> heard;
    OnCashChanged.AddListener(engine::Static, [&](double cash) { heard.push_back(cash); });
    OnDiamondsChanged.AddListener(engine::Static, [&](int diamonds) { heard.push_back(diamonds); });

    for (const double cash : {1.0, 2.0, 3.0})
        SetCash(cash);
    SetDiamonds(40);
    FlushEvents();
    EXPECT_EQ(heard, (std::vector<double>{3, 40}));

    // Both values equal the ones last announced, so this flush is silent.
    SetCash(3);
    SetDiamonds(40);
    FlushEvents();
    SetCash(9);
    // The reset drops the pending 9, empties the wallet and removes the lambdas, which refer to
    // the local vector and must not outlive it.
    ResetEventListeners();
    FlushEvents();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Diamonds(), 0);
}

} // namespace
} // namespace heartwick
