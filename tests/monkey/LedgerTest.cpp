#include "monkey/Ledger.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* Half = "half of a prestige was saved";
constexpr const char* BonusLost = "the prestige bonus was lost";

// A run with love to lose and a bonus to spend, on a multiplier that seven digits cannot write.
constexpr Ledger Playing{.Tutorial = 1, .Diamonds = 1000, .Love = 7, .Multiplier = 7.3999996f, .Pending = 0.5f};

Ledger With(Ledger ledger, int love, float multiplier, float pending)
{
    ledger.Love = love;
    ledger.Multiplier = multiplier;
    ledger.Pending = pending;
    return ledger;
}

TEST(Ledger, TellsAHalfPrestigeFromAWholeOneAndFromRounding)
{
    const Ledger noBonus = With(Playing, 7, Playing.Multiplier, 0);
    const Ledger late = With(Playing, 7, 12345.666f, 0.5f);
    const struct
    {
        const char* Case;
        Ledger Before, After;
        const char* Flaw;
    } cases[]{
        {"the same again", Playing, Playing, nullptr},
        {"an import that wrote the multiplier with seven digits", Playing, With(Playing, 7, 7.4f, 0.5f), nullptr},
        {"the same import late in the game", late, With(late, 7, 12345.67f, 0.5f), nullptr},
        {"a whole prestige", Playing, With(Playing, 0, Playing.Multiplier + Playing.Pending, 0), nullptr},
        {"a reset with no bonus to spend", noBonus, With(Playing, 0, Playing.Multiplier, 0), nullptr},
        {"a prestige that kept the run", Playing, With(Playing, 7, Playing.Multiplier + Playing.Pending, 0), Half},
        {"a prestige that kept the bonus", Playing, With(Playing, 0, Playing.Multiplier + Playing.Pending, 0.5f), Half},
        {"a rise by one achievement's share that kept the run", noBonus,
         With(Playing, 7, Playing.Multiplier + 0.05f, 0), Half},
        {"a run taken while the bonus stayed to be spent", Playing, With(Playing, 0, Playing.Multiplier, 0.5f), Half},
        {"a run taken with its bonus", Playing, With(Playing, 0, Playing.Multiplier, 0), BonusLost},
    };
    for (const auto& [name, before, after, flaw] : cases)
        EXPECT_STREQ(after.FlawAfter(before), flaw) << name;
}

} // namespace
} // namespace heartwick
