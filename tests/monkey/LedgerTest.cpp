#include "monkey/Ledger.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* Half = "half of a prestige was saved";
constexpr const char* BonusLost = "the prestige bonus was lost";

// A run with progress to lose and a bonus to spend, on a multiplier that seven digits cannot write.
const Ledger Playing{.Tutorial = 1,
                     .Diamonds = 1000,
                     .Multiplier = 7.3999996f,
                     .Pending = 0.5f,
                     .Progress = {{"GirlDadoLove", 7}, {"GirlZorLove", 1}, {"Job1Level", 9}, {"Hobby1Level", 18}},
                     .Holdings = {{"GameStateMoney", 2.5e9},
                                  {"GirlDadoHearts", 40},
                                  {"Job1Experience", 300},
                                  {"Job1Active", 1},
                                  {"Hobby1Active", 1}}};

// What a whole prestige leaves of `run`: its keys gone, or left at 0 by rows that store them again.
Ledger Prestiged(Ledger ledger, float multiplier)
{
    ledger.Multiplier = multiplier;
    ledger.Pending = 0;
    ledger.Progress.clear();
    for (auto& value : ledger.Holdings)
        value.second = 0;
    return ledger;
}

Ledger With(Ledger ledger, Ledger::Run::value_type kept)
{
    (kept.first.ends_with("Love") || kept.first.ends_with("Level") ? ledger.Progress : ledger.Holdings)
        .insert_or_assign(kept.first, kept.second);
    return ledger;
}

Ledger WithPending(Ledger ledger, float multiplier, float pending)
{
    ledger.Multiplier = multiplier;
    ledger.Pending = pending;
    return ledger;
}

TEST(Ledger, TellsAHalfPrestigeFromAWholeOneAndFromRounding)
{
    const float spent = Playing.Multiplier + Playing.Pending;
    const Ledger whole = Prestiged(Playing, spent);
    const Ledger noBonus = WithPending(Playing, Playing.Multiplier, 0);
    const Ledger late = WithPending(Playing, 12345.666f, 0.5f);
    const struct
    {
        const char* Case;
        Ledger Before, After;
        const char* Flaw;
        std::optional<float> BonusAtReset = std::nullopt;
    } cases[]{
        {"the same again", Playing, Playing, nullptr},
        {"an import that wrote the multiplier with seven digits", Playing, WithPending(Playing, 7.4f, 0.5f), nullptr},
        {"the same import late in the game", late, WithPending(late, 12345.67f, 0.5f), nullptr},
        {"progress and spending", Playing, With(With(Playing, {"Job1Level", 10}), {"GameStateMoney", 0}), nullptr},
        {"a whole prestige", Playing, whole, nullptr},
        {"a whole prestige whose bonus grew after the last save", noBonus, whole, nullptr, 0.5f},
        {"a reset with no bonus to spend", noBonus, Prestiged(Playing, Playing.Multiplier), nullptr},
        {"a prestige that kept the jobs", Playing, With(whole, {"Job1Level", 9}), Half},
        {"a prestige that kept the jobs, on a bonus earned after the last save", noBonus, With(whole, {"Job1Level", 9}),
         Half, 0.5f},
        {"a prestige that kept a job's experience", Playing, With(whole, {"Job1Experience", 300}), Half},
        {"a prestige that kept a job running", Playing, With(whole, {"Job1Active", 1}), Half},
        {"a prestige that kept the hobbies", Playing, With(whole, {"Hobby1Level", 18}), Half},
        {"a prestige that kept one character's love", Playing, With(whole, {"GirlZorLove", 1}), Half},
        {"a prestige that kept one character's hearts", Playing, With(whole, {"GirlDadoHearts", 40}), Half},
        {"a prestige that kept the cash", Playing, With(whole, {"GameStateMoney", 2.5e9}), Half},
        {"a prestige that kept the run", Playing, WithPending(Playing, spent, 0), Half},
        {"a prestige that kept the bonus", Playing, WithPending(whole, spent, 0.5f), Half},
        {"a rise by one achievement's share that kept the run", noBonus,
         WithPending(Playing, Playing.Multiplier + 0.05f, 0), Half},
        {"a run taken while the bonus stayed to be spent", Playing, WithPending(whole, Playing.Multiplier, 0.5f), Half},
        {"one character's love taken alone", Playing, With(Playing, {"GirlDadoLove", 0}), Half},
        {"a run taken with its bonus", Playing, Prestiged(Playing, Playing.Multiplier), BonusLost},
        {"a run taken with a bonus earned after the last save", noBonus, Prestiged(Playing, Playing.Multiplier),
         BonusLost, 0.5f},
    };
    for (const auto& [name, before, after, flaw, bonusAtReset] : cases)
        EXPECT_STREQ(after.FlawAfter(before, bonusAtReset), flaw) << name;
}

} // namespace
} // namespace heartwick
