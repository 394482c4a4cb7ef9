/*
 * Checks Ledger::FlawAfter on pairs of saves, each with the flaw it must report or none. The pairs
 * grow out of one constant run, `Playing`: the helpers take a ledger by value, change the copy and
 * return it, so they can be nested and no case affects another. FlawAfter returns the first flaw
 * it meets, so a pair meant for a later check has to pass the earlier ones.
 */
#include "monkey/Ledger.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// These must match the texts in Ledger.h letter for letter, since the test compares the characters
// and not the pointers.
constexpr const char* Half = "half of a prestige was saved";
constexpr const char* BonusLost = "the prestige bonus was lost";
constexpr const char* Apart = "a payment and its goods were saved apart";
constexpr const char* Overspent = "diamonds were spent beyond the price of what they bought";
constexpr const char* BlocksLost = "time blocks were lost";
constexpr const char* RoseTooFar = "the multiplier rose by more than the bonus";
constexpr const char* KeptLost = "what a prestige keeps was lost";

// The smallest share of a bonus that a level gives: a first love level of the character with the least.
constexpr float FirstLevelShare = 0.0082f;

// A run with progress to lose and a bonus to spend, on a multiplier that seven digits cannot write.
const Ledger Playing{.Tutorial = 1,
                     .Diamonds = 1000,
                     .Blocks = 2,
                     .Multiplier = 7.3999996f,
                     .Pending = 0.5f,
                     .Progress = {{"GirlDadoLove", 7},
                                  {"GirlZorLove", 1},
                                  {"Job1Level", 9},
                                  {"Hobby1Level", 18},
                                  {"GirlsUnlocked", 4},
                                  {"GameStateHobbies", 7},
                                  {"Job1Locked", 1}},
                     .Holdings = {{"GameStateMoney", 2.5e9},
                                  {"GirlDadoHearts", 40},
                                  {"Job1Experience", 300},
                                  {"Job1Active", 1},
                                  {"Hobby1Active", 1},
                                  {"CurrentGirl", 2}},
                     .Kept = {{"GameStateTotalIncome", 4e9}, {"Job1Gilded", 1}, {"Hobby1MultiplierCount", 1}}};

// Decides for With and Without which map a name belongs to: `Job1Locked` goes to Progress,
// `Job1Experience` to Holdings. The choice matters, because any fall in Progress is a sign of a
// prestige, while in Holdings only lost hearts or experience and a deleted cash key are.
bool IsProgress(std::string_view name)
{
    return name.ends_with("Love") || name.ends_with("Level") || name.ends_with("Locked") || name == "GirlsUnlocked" ||
           name == "GameStateHobbies";
}

// What a whole prestige leaves of `run`: its keys gone, or left at 0 by rows that store them again.
Ledger Prestiged(Ledger ledger, float multiplier)
{
    // Diamonds, blocks and Kept stay as they were, as a prestige does not take them. The
    // multiplier is the caller's, so that a case can ask for one that is too low or too high.
    ledger.Multiplier = multiplier;
    ledger.Pending = 0;
    // Progress loses its keys while Holdings keeps them at 0, so a whole prestige is tried with
    // both forms that count as empty.
    ledger.Progress.clear();
    for (auto& value : ledger.Holdings)
        value.second = 0;
    // The cash has to be gone and not 0: ShowsAReset looks for its key, since play alone can spend
    // it down to 0.
    ledger.Holdings.erase("GameStateMoney");
    return ledger;
}

// Replaces a value that is there already. A value of 0 leaves the key in place, so
// `GameStateMoney` at 0 reads as money spent, whereas Without makes it read as a prestige.
Ledger With(Ledger ledger, Ledger::Run::value_type kept)
{
    (IsProgress(kept.first) ? ledger.Progress : ledger.Holdings).insert_or_assign(kept.first, kept.second);
    return ledger;
}

// A name that the ledger does not hold is passed over without a word, so a misspelt one would
// leave the case unchanged.
Ledger Without(Ledger ledger, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        (IsProgress(name) ? ledger.Progress : ledger.Holdings).erase(std::string(name));
    return ledger;
}

// Needed beside With, which would put a name such as `GameStateTotalIncome` into Holdings, where
// its fall goes unnoticed.
Ledger Keeping(Ledger ledger, Ledger::Run::value_type kept)
{
    ledger.Kept.insert_or_assign(kept.first, kept.second);
    return ledger;
}

// Changes the two numbers and leaves the run alone, which is how the cases build a multiplier that
// rose while progress stayed.
Ledger WithPending(Ledger ledger, float multiplier, float pending)
{
    ledger.Multiplier = multiplier;
    ledger.Pending = pending;
    return ledger;
}

// Negative arguments work the other way: -3 diamonds is a reward of 3, and -1 block takes one
// away. From 1000 diamonds, one block for 500 passes, and so does one for 497, as a reward may
// hide part of the price. One block for 1000 is above 1 * 500 and counts as overspent.
Ledger Bought(Ledger ledger, int blocks, int diamonds)
{
    ledger.Blocks += blocks;
    ledger.Diamonds -= diamonds;
    return ledger;
}

TEST(Ledger, TellsAHalfPrestigeFromAWholeOneAndFromRounding)
{
    // About 7.9, from 7.4 + 0.5. A multiplier of 8.4 would have spent the bonus twice, and one of
    // 7.4 with nothing pending would have lost it.
    const float spent = Playing.Multiplier + Playing.Pending;
    const Ledger whole = Prestiged(Playing, spent);
    // Stands for a last save made before any bonus was earned. A prestige to 7.9 after it is right
    // only if the case also gives 0.5 as the bonus at the reset; without that, the multiplier rose
    // too far.
    const Ledger noBonus = WithPending(Playing, Playing.Multiplier, 0);
    // Here floats lie 1/1024 apart and seven digits end at the hundredths, so the slack is about
    // 0.005 + 0.001 = 0.006. An import that writes 12345.67 moves the value by about 0.0039 and
    // must pass. A first level's share of 0.0082 moves it by about 0.0078 after rounding and must
    // be noticed.
    const Ledger late = WithPending(Playing, 12345.666f, 0.5f);
    const Ledger lateNoBonus = WithPending(late, late.Multiplier, 0);
    // What the first save of the next run holds: the cash stored again, and what unlocks at once.
    const Ledger started = With(With(With(whole, {"GameStateMoney", 0}), {"GirlsUnlocked", 1}), {"Job1Locked", 1});
    const struct
    {
        const char* Case;
        // The earlier save and the one judged against it. Swapping them changes the meaning: a
        // block bought would become a block lost.
        Ledger Before, After;
        // Null where the pair is sound. The loss of a bonus is checked before a half prestige: a
        // run taken at 7.4 with nothing pending is BonusLost, but with the 0.5 still pending the
        // sum is the full 7.9, so it is Half.
        const char* Flaw;
        // Last, so that most rows can leave it out. FlawAfter then takes the bonus pending in the
        // earlier save.
        std::optional<float> BonusAtReset = std::nullopt;
    } cases[]{
        {"the same again", Playing, Playing, nullptr},
        {"an import that wrote the multiplier with seven digits", Playing, WithPending(Playing, 7.4f, 0.5f), nullptr},
        {"the same import late in the game", late, WithPending(late, 12345.67f, 0.5f), nullptr},
        {"an import that left out the zeros", With(Playing, {"Job2Active", 0}), Playing, nullptr},
        {"progress and spending", Playing, With(With(Playing, {"Job1Level", 10}), {"GameStateMoney", 0}), nullptr},
        {"a promotion, which starts the experience again", Playing,
         With(With(Playing, {"Job1Level", 10}), {"Job1Experience", 0}), nullptr},
        {"a love level, which starts the hearts again", Playing,
         With(With(Playing, {"GirlDadoLove", 8}), {"GirlDadoHearts", 0}), nullptr},
        {"income counted", Playing, Keeping(Playing, {"GameStateTotalIncome", 5e9}), nullptr},
        {"a block bought", Playing, Bought(Playing, 1, Ledger::BlockPrice), nullptr},
        {"a block bought beside an achievement's diamonds", Playing, Bought(Playing, 1, Ledger::BlockPrice - 3),
         nullptr},
        {"an achievement's diamonds", Playing, Bought(Playing, 0, -3), nullptr},
        {"a block paid for and not given", Playing, Bought(Playing, 0, Ledger::BlockPrice), Apart},
        {"a block given and not paid for", Playing, Bought(Playing, 1, 0), Apart},
        {"two blocks' price for one", Playing, Bought(Playing, 1, 2 * Ledger::BlockPrice), Overspent},
        {"blocks taken away", Playing, Bought(Playing, -1, 0), BlocksLost},
        {"a whole prestige", Playing, whole, nullptr},
        {"a whole prestige late in the game", late, Prestiged(late, late.Multiplier + late.Pending), nullptr},
        {"a whole prestige whose bonus grew after the last save", noBonus, whole, nullptr, 0.5f},
        {"a reset with no bonus to spend", noBonus, Prestiged(Playing, Playing.Multiplier), nullptr},
        {"a reset with no bonus that paid the futile reset's diamonds", noBonus,
         Bought(Prestiged(Playing, Playing.Multiplier), 0, -2), nullptr},
        {"the first save after a prestige", whole, started, nullptr},
        {"a prestige that kept the jobs", Playing, With(whole, {"Job1Level", 9}), Half},
        {"a prestige that kept the jobs, on a bonus earned after the last save", noBonus, With(whole, {"Job1Level", 9}),
         Half, 0.5f},
        {"a prestige that kept a job's experience", Playing, With(whole, {"Job1Experience", 300}), Half},
        {"a prestige that kept a job running", Playing, With(whole, {"Job1Active", 1}), Half},
        {"a prestige that kept the hobbies", Playing, With(whole, {"Hobby1Level", 18}), Half},
        {"a prestige that kept one character's love", Playing, With(whole, {"GirlZorLove", 1}), Half},
        {"a prestige that kept one character's hearts", Playing, With(whole, {"GirlDadoHearts", 40}), Half},
        {"a prestige that kept the cash", Playing, With(whole, {"GameStateMoney", 2.5e9}), Half},
        {"a prestige that kept the unlocked characters", Playing, With(whole, {"GirlsUnlocked", 4}), Half},
        {"a prestige that kept the chosen character", Playing, With(whole, {"CurrentGirl", 2}), Half},
        {"a prestige that kept the run", Playing, WithPending(Playing, spent, 0), Half},
        {"a prestige that kept the bonus", Playing, WithPending(whole, spent, 0.5f), Half},
        {"a rise by one achievement's share that kept the run", noBonus,
         WithPending(Playing, Playing.Multiplier + 0.05f, 0), Half},
        {"a rise by a first level's share late in the game that kept the run", lateNoBonus,
         WithPending(late, late.Multiplier + FirstLevelShare, 0), Half},
        {"a run taken while the bonus stayed to be spent", Playing, WithPending(whole, Playing.Multiplier, 0.5f), Half},
        {"one character's love taken alone", Playing, With(Playing, {"GirlDadoLove", 0}), Half},
        {"one character's hearts taken alone", Playing, With(Playing, {"GirlDadoHearts", 0}), Half},
        {"a job's experience taken alone", Playing, Without(Playing, {"Job1Experience"}), Half},
        {"a job locked again", Playing, With(Playing, {"Job1Locked", 0}), Half},
        {"the cash deleted alone", noBonus, Without(noBonus, {"GameStateMoney"}), Half},
        {"a reset with no bonus that deleted its own keys and kept the rows", noBonus,
         Without(noBonus, {"GameStateMoney", "GirlsUnlocked", "GameStateHobbies", "CurrentGirl"}), Half},
        {"a prestige that took a job's gilding", Playing, Keeping(whole, {"Job1Gilded", 0}), KeptLost},
        {"a prestige that took the lifetime income", Playing, Keeping(whole, {"GameStateTotalIncome", 0}), KeptLost},
        {"lifetime income lost in play", Playing, Keeping(Playing, {"GameStateTotalIncome", 2.5e9}), KeptLost},
        {"a run taken with its bonus", Playing, Prestiged(Playing, Playing.Multiplier), BonusLost},
        {"a run taken with a bonus earned after the last save", noBonus, Prestiged(Playing, Playing.Multiplier),
         BonusLost, 0.5f},
        {"a first level's share lost late in the game", WithPending(late, late.Multiplier, FirstLevelShare),
         lateNoBonus, BonusLost},
        {"a prestige that spent the bonus twice", Playing, Prestiged(Playing, spent + Playing.Pending), RoseTooFar},
        {"a reset with no bonus that raised the multiplier by an achievement's share", noBonus,
         Prestiged(Playing, Playing.Multiplier + 0.05f), RoseTooFar},
    };
    // The names bind by position, so they must follow the order of the members above. EXPECT_STREQ
    // takes two null pointers as equal and a null against a text as different, so sound and flawed
    // pairs can share the one check. The case's name is printed on a failure, and the rest of the
    // table still runs.
    for (const auto& [name, before, after, flaw, bonusAtReset] : cases)
        EXPECT_STREQ(after.FlawAfter(before, bonusAtReset), flaw) << name;
}

} // namespace
} // namespace heartwick
