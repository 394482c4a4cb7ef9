/*
 * Checks which numbered lines a character can speak for an occasion, a love level and an outfit,
 * both in the main game and in a parallel event. ExpectTokens draws every case many times through
 * Draw and compares the set of tokens that came up with the expected set, so a missing line fails
 * just as a stray one does. The draws use the shared random generator, and Universe::PES is shared
 * as well.
 */
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "romance/models/BoyModel.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

#include <set>

namespace heartwick
{
namespace
{

using Tokens = std::set<int>;

enum class Occasion
{
    Talk,
    Greeting,
    Poke,
    Gift,
    AfterZoru,
    AfterZud,
    AfterZedo
};

struct Case
{
    Occasion When;
    GirlName Who;
    int Love;
    Tokens Expected;
    // Null means that he wears no outfit.
    const char* Outfit = nullptr;
};

// Both ends are included, and the extra tokens join them: Range(6, 10, {150}) holds 6 to 10 and
// 150.
Tokens Range(int first, int last, Tokens more = {})
{
    for (int token = first; token <= last; ++token)
        more.insert(token);
    return more;
}

int Draw(const BoyModel& boy, const Case& test, const OutfitModel* outfit)
{
    switch (test.When)
    {
    case Occasion::Talk:
        return boy.TalkToken(test.Love, outfit);
    case Occasion::Greeting:
        return boy.PopupToken(test.Love, outfit);
    case Occasion::Poke:
        return boy.TickleToken(test.Love, outfit);
    case Occasion::Gift:
        return boy.GiftToken(test.Love, outfit, test.Who);
    // This draw and the ones below use neither love nor outfit, so the Love given in their rows
    // has no effect.
    case Occasion::AfterZoru:
        return boy.ZoruToken();
    default:
        return boy.KitsuneToken(test.When == Occasion::AfterZud ? GirlName::Zud : GirlName::Zedo);
    }
}

void ExpectTokens(std::initializer_list<Case> cases)
{
    // A fixed seed makes every run draw the same tokens.
    Random::Seed(1);
    int number = 0;
    for (const Case& test : cases)
    {
        BoyModel boy;
        // The name is set by hand on an empty model, so no table has to be read. The outfit below
        // takes the same Id as the model.
        boy.GirlName = test.Who;
        const OutfitModel outfit(boy.Id, test.Outfit ? test.Outfit : "");
        Tokens drawn;
        // The largest set has 15 tokens. If they are drawn evenly, the chance that 500 draws miss
        // a given one is about 1 in 10 to the 15th.
        for (int i = 0; i < 500; ++i)
            drawn.insert(Draw(boy, test, test.Outfit ? &outfit : nullptr));
        EXPECT_EQ(drawn, test.Expected) << "case " << ++number;
    }
}

TEST(DialogueTokens, FollowLoveOutfitAndCharacter)
{
    using enum GirlName;
    // The rows sit around the borders between groups. Greetings, for example, are 33 plus the love
    // level, so love 7 gives 40, but love 9 gives 41 as the row has ended by then. Dado's pokes
    // and gifts have a single line up to love 9 and several from 10.
    ExpectTokens({
        {Occasion::Talk, Dado, 0, Range(1, 5)},
        {Occasion::Talk, Ace, 2, Range(6, 10, {150})},
        {Occasion::Talk, Vezuz, 3, Range(11, 16, {151})},
        {Occasion::Talk, Virevidozure, 6, Range(17, 24, {152})},
        {Occasion::Talk, Ace, 8, Range(25, 29, {152, 153})},
        {Occasion::Talk, Dado, 9, Range(78, 87, {30, 31, 32})},
        {Occasion::Talk, Vezuz, 50, Range(78, 87, {30, 31, 32, 153, 154})},
        {Occasion::Talk, Virevidozure, 9, Range(99, 107, {150}), "Birthday Suit"},
        {Occasion::Greeting, Dado, 0, {33}},
        {Occasion::Greeting, Dado, 7, {40}},
        {Occasion::Greeting, Dado, 9, {41}},
        {Occasion::Greeting, Rizev, 10, Range(94, 98, {152})},
        {Occasion::Greeting, Ace, 3, Range(112, 114, {154}), "Birthday Suit"},
        {Occasion::Poke, Dado, 3, {42}},
        {Occasion::Poke, Dado, 6, {43}},
        {Occasion::Poke, Dado, 9, {44}},
        {Occasion::Poke, Dado, 10, Range(88, 90)},
        {Occasion::Gift, Dado, 0, {45}},
        {Occasion::Gift, Dado, 4, {47}},
        {Occasion::Gift, Dado, 9, {50}},
        {Occasion::Gift, Dado, 10, Range(91, 93)},
        {Occasion::Gift, Dado, 9, {146}, "Pirate Outfit"},
        // Anyone without lines of his own.
        {Occasion::Gift, GirlNameOfId(10), 9, {34}, "Hybrid Form"},
        {Occasion::Gift, Ruvo, 9, {166}, "Hybrid Form"},
        {Occasion::Gift, Virevidozure, 9, {152}, "Hybrid Form"},
        {Occasion::Gift, Virevidozure, 9, {5}, "Dog Form"},
        {Occasion::Gift, Dado, 6, {48}, "Dog Form"},
        {Occasion::AfterZoru, Rizev, 0, Range(119, 124, {153, 154})},
        {Occasion::AfterZedo, Zud, 5, Range(155, 159)},
        {Occasion::AfterZud, Zedo, 5, Range(155, 159)},
        {Occasion::AfterZedo, Fuyu, 5, Range(160, 164)},
    });

    const BoyModel boy;
    EXPECT_EQ((std::vector{boy.DateToken(1, 3), boy.DateToken(1, 4), boy.DateToken(2, 0), boy.DateToken(4, 9),
                           boy.DateToken(5, 9), boy.DateToken(0, 0)}),
              (std::vector{57, 58, 51, 56, 59, 59}));
    // The upgrade lines go up in twos from 60 to 76 at level 8, then level 9 jumps to 116.
    EXPECT_EQ((std::vector{boy.UpgradeToken(0), boy.UpgradeToken(8), boy.UpgradeToken(9)}), (std::vector{60, 76, 116}));
}

TEST(DialogueTokens, AParallelEventUsesOnlyTheSharedLines)
{
    ReadShippedRules();
    Universe::PES = true;
    using enum GirlName;
    ExpectTokens({
        {Occasion::Talk, Ace, 2, Range(6, 10)},
        {Occasion::Talk, Rizev, 9, Range(78, 87, {30, 31, 32})},
        {Occasion::Talk, Virevidozure, 9, Range(99, 107, {150}), "Birthday Suit"},
        {Occasion::Greeting, Rizev, 10, {94}},
        {Occasion::Poke, Dado, 7, {88}},
        {Occasion::Gift, Dado, 10, {91}},
    });
    EXPECT_EQ(BoyModel().DateToken(3, 9), 53);
    // The flag is shared, so leaving it set would change what later tests in the same process
    // draw.
    Universe::PES = false;
}

} // namespace
} // namespace heartwick
