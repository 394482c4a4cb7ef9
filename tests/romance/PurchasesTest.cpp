/*
 * Plays through buying gifts and dates on the romance screen and checks cash, diamonds, hearts,
 * counters and time blocks after each step. BeginShopping gives each test the same prices and
 * requirements by writing into the Universe tables; the taps inherited from Suitor then drive the
 * real popups. Tests that change a table or a balance behind the screen's back refresh it with
 * SetGirl or a frame before they look at a button again.
 */
#include "romance/Suitor.h"

#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "romance/gifts/GiftPurchase.h"
#include "romance/models/DateModel.h"
#include "support/Characters.h"

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;
using PlayerResources::Cash;
using PlayerResources::Diamonds;

// Dado at Frenemy with 1000 in cash and 10 diamonds. Gift 1 costs 10 and pays 7 hearts; a dinner costs 100 or 2
// diamonds, takes 2 blocks for 60 seconds, and pays 30.
class Purchases : public Suitor
{
protected:
    void BeginShopping(const std::string& save = {})
    {
        // `save` comes last, so a value set there replaces the one before it: passing a money line
        // of 9 starts the test with 9 and not 1000.
        Begin("set GirlDadoLove int 2\nset GameStateMoney double 1000\nset GameStateDiamonds int 10\n" + save);
        GiftModel& gift = Universe::Gifts()[1];
        gift.Price = 10;
        gift.Hearts = 7;
        gift.DiamondCategory = 1;
        Universe::Dates()[1].Animal = {.TimeBlocks = 2, .Price = 100, .DiamondCost = 2, .Hearts = 30, .Time = 60};
        // The 10,000 hearts are far above what these purchases pay, so hearts alone do not
        // complete the level in the middle of a test.
        Ask(Boy(), 10'000, {{Type::Gift, 1, 20}, {Type::Date, 1, 5}});
    }

    void OpenFirstGift()
    {
        Tap(Buttons + "Gift Button");
        Tap(GiftList + "Gifts/[0]");
    }
};

// One press on the quantity button goes from 1 to 5 gifts, hence 5 x 10 = 50 in cash and 5 x 7 =
// 35 hearts.
TEST_F(Purchases, GiftsAreBoughtOnceAndCounted)
{
    BeginShopping();
    OpenFirstGift();
    Tap(GiftPopup + "Add Quantity Button");
    EXPECT_EQ(Text(GiftPopup + "Money Cost Amount"), "<sprite=2> 50");
    EXPECT_EQ(Text(GiftPopup + "Heart Payout Text"), "<sprite=3> Gives: 35");
    Screen().GiftBuyPopup->OnClickAccept();
    // The second accept stands for a double tap. It must neither charge nor count again: 1000 - 50
    // leaves 950, not 900.
    Screen().GiftBuyPopup->OnClickAccept();
    EXPECT_EQ(std::tuple(Cash(), Boy().Hearts(), GameState::GiftCount), std::tuple(950, 35, 5));
    EXPECT_TRUE(Text(Rows + "Requirement 1/Text").starts_with("5/20 "));

    Tap(Buttons + "Gift Button");
    EXPECT_FALSE(game.IsShown(GiftList + "Gifts")) << "he needs 30 seconds between gifts";
    game.Wait(30, 2);
    OpenFirstGift();
    EXPECT_EQ(Text(GiftPopup + "Quantity Text"), "x 1");

    // The cooldown starts while the popup is already open, so the refusal has to come at the
    // moment of payment and not from the list being closed.
    Boy().GiftCooldown.Start(30);
    Tap(GiftPopup + "Pay Money Button");
    EXPECT_EQ(Cash(), 950) << "a gift that he would refuse costs nothing";
}

// With 9 in cash a gift for 10 cannot be paid with money, which leaves diamonds. Closing the
// confirmation changes nothing; paying takes 2 diamonds for the five gifts and leaves the cash at
// 9.
TEST_F(Purchases, DiamondsAreTakenOnlyOnConfirmation)
{
    BeginShopping("set GameStateMoney double 9");
    OpenFirstGift();
    game.Play("expect disabled \"" + GiftPopup + "Pay Money Button\"");
    Tap(GiftPopup + "Add Quantity Button");
    Tap(GiftPopup + "Pay Diamonds Button");
    Tap(Confirm + "Close Button");
    EXPECT_EQ(std::tuple(Diamonds(), Boy().Hearts()), std::tuple(10, 0));

    Tap(GiftPopup + "Pay Diamonds Button");
    Tap(Confirm + "Pay Button");
    EXPECT_EQ(std::tuple(Cash(), Diamonds(), Boy().Hearts(), Boy().GiftCount[0]), std::tuple(9, 8, 35, 5));
}

// A multiplier of 2 turns the 60 seconds into 30. The save already has 3 dinners, so the first
// date here makes 4 of 5 and the second reaches 5.
TEST_F(Purchases, ACashDateHoldsItsBlocksUntilItIsCollected)
{
    BeginShopping("set TimeMultiplier float 2\nset GirlDadoDateCount2 int 3");
    const int free = FreeTime::Free();
    OpenDatePurchase("Dinner");
    game.Tap(DatePopup + "Pay Money Button");
    game.Frame();
    EXPECT_EQ(Text(DateControls + "Time Remaining"), "Time Remaining: 30s");
    EXPECT_EQ(std::tuple(Cash(), FreeTime::Free()), std::tuple(900, free - 2));
    game.Wait(29);
    EXPECT_TRUE(game.TryTap(*game.Find("Bottom UI/JobsBTN"))) << "the overlay covers the bars too";
    game.Wait(2);
    EXPECT_EQ(Text(DateControls + "Amount Text"), "Gone On:\n4/5");
    EXPECT_EQ(Boy().Hearts(), 0);

    // Again collects the finished date and pays for the next in one tap: hearts go from 0 to 30,
    // cash from 900 to 800, and two blocks stay taken.
    Tap(DateControls + "Again Button");
    EXPECT_EQ(std::tuple(Cash(), Boy().Hearts(), FreeTime::Free()), std::tuple(800, 30, free - 2));
    game.Away(600);
    game.Wait(1);
    EXPECT_FALSE(game.IsShown(DateControls + "Amount Text"));
    // Going back also collects the finished date: hearts reach 60 and the two blocks are free
    // again.
    game.Back();
    EXPECT_FALSE(game.IsShown(Overlay));
    EXPECT_EQ(std::tuple(Boy().Hearts(), Boy().DateCount[1], GameState::DateCount, FreeTime::Free()),
              std::tuple(60, 5, 2, free));
}

TEST_F(Purchases, TheDateListShowsTheTermsOfHisStageAndKeepsTheMasqueradeForLovers)
{
    BeginShopping();
    DateModel& dinner = Universe::Dates()[1];
    // Dinner now has different terms for each stage, while the masquerade gets only Human terms,
    // so each price read below tells which stage was used.
    dinner.Hybrid = {.TimeBlocks = 3, .Price = 2'000};
    dinner.Human = {.TimeBlocks = 4, .Price = 30'000};
    Universe::Dates()[5].Human = {.TimeBlocks = 1, .Price = 500};

    const std::string list = "Girls/Popups/Dating/Dialog/Scroll View/Content Panel/";
    struct Case
    {
        int Love;
        std::string Price;
        std::string Blocks;
        bool ForLovers;
    };
    const auto check = [&](const Case& test) {
        SCOPED_TRACE(test.Love);
        Boy().SetLove(test.Love);
        // SetLove changes only the character here; the screen is set again and the open list
        // hidden so that the next tap builds the list for the new level.
        Screen().SetGirl();
        Screen().HideInteractions();
        Tap(Buttons + "Date Button");
        EXPECT_EQ(Text(list + "Dinner/Info/Price"), test.Price);
        EXPECT_EQ(Text(list + "Dinner/Info/Time Text"), test.Blocks);
        EXPECT_EQ(game.IsShown(list + "Masquerade/Info"), test.ForLovers);
        EXPECT_EQ(game.IsShown(list + "Masquerade/Unlock"), !test.ForLovers);
        game.Play(fmt::format("expect {} \"{}Masquerade\"", test.ForLovers ? "enabled" : "disabled", list));
    };
    // The levels sit on both sides of each change: 3 still has the Animal terms, 4 and 7 the
    // Hybrid ones, and 8 the Human ones along with the masquerade.
    for (const Case& test :
         {Case{3, "100", "2", false}, {4, "2,000", "3", false}, {7, "2,000", "3", false}, {8, "30,000", "4", true}})
        check(test);
    EXPECT_EQ(Text(list + "Masquerade/Info/Price"), "500");

    // Without Hybrid terms, level 4 takes the Human ones, so the price goes from 2,000 to 30,000.
    dinner.Hybrid.reset();
    check({4, "30,000", "4", false});
}

// 150 pays for one dinner and leaves 50, too little for a repeat. Once cash is 100, a single frame
// is enough to enable the button, and the repeat leaves 0 while collecting the first date's 30
// hearts.
TEST_F(Purchases, ARepeatWaitsForTheCash)
{
    BeginShopping("set GameStateMoney double 150");
    OpenDatePurchase("Dinner");
    Tap(DatePopup + "Pay Money Button");
    game.Wait(61, 2);
    game.Play("expect disabled \"" + DateControls + "Again Button\"");
    PlayerResources::SetCash(100);
    game.Frame();
    Tap(DateControls + "Again Button");
    EXPECT_EQ(std::tuple(Cash(), Boy().Hearts()), std::tuple(0, 30));
}

TEST_F(Purchases, ADateWithoutEnoughBlocksCostsNothing)
{
    BeginShopping();
    for (const auto& [missing, words] :
         {std::pair{1, "You need an extra Time Block!"}, {2, "You need 2 extra Time Blocks!"}})
    {
        // The need is set relative to the blocks free right now, so the shortage is exactly 1 or 2
        // whatever the game starts with.
        Universe::Dates()[1].Animal->TimeBlocks = FreeTime::Free() + missing;
        OpenDatePurchase("Dinner");
        Tap(DatePopup + "Pay Money Button");
        EXPECT_EQ(Text("Popups/No Time Popup/Dialog/Text"), words);
        EXPECT_FALSE(game.IsShown(Overlay));
        EXPECT_EQ(Cash(), 1000);
        // Only the first popup is closed; the second stays open for the diamond button after the
        // loop.
        if (missing == 1)
            Tap("Popups/No Time Popup/Dialog/Close Button");
    }
    Tap("Popups/No Time Popup/Dialog/Diamond Button");
    EXPECT_FALSE(game.IsShown("Popups/No Time Popup"));
    EXPECT_TRUE(game.IsShown("Store Revamp"));
}

// A date paid with diamonds holds no blocks and can be collected without waiting. The first Again
// pays its 30 hearts even though the new purchase is then cancelled, so the further tries must add
// nothing: 8 diamonds, 30 hearts, one date.
TEST_F(Purchases, ACancelledRepeatNeverPaysTheDateAgain)
{
    BeginShopping();
    const int free = FreeTime::Free();
    OpenDatePurchase("Dinner");
    Tap(DatePopup + "Pay Diamonds Button");
    Tap(Confirm + "Pay Button");
    EXPECT_EQ(FreeTime::Free(), free);
    for (int tries = 0; tries < 3; ++tries)
    {
        Tap(DateControls + "Again Button");
        Tap(Confirm + "Close Button");
    }
    EXPECT_EQ(std::tuple(Diamonds(), Boy().Hearts(), GameState::DateCount), std::tuple(8, 30, 1));

    Tap(DateControls + "Again Button");
    Tap(Confirm + "Pay Button");
    // The same holds after a paid repeat: the cancelled Again and the Complete that follows must
    // together pay the second date once, for 60 hearts and 6 diamonds.
    Tap(DateControls + "Again Button");
    Tap(Confirm + "Close Button");
    Tap(DateControls + "Complete Button");
    EXPECT_FALSE(game.IsShown(Overlay));
    EXPECT_EQ(std::tuple(Diamonds(), Boy().Hearts(), GameState::DateCount), std::tuple(6, 60, 2));
}

TEST_F(Purchases, ADateWhoseArtIsMissingShowsNobodyElse)
{
    // Both characters are at level 2, so the same Animal dinner terms serve for each.
    BeginShopping("set GirlZivavodLove int 2");
    OpenDatePurchase("Dinner");
    Tap(DatePopup + "Pay Money Button");
    game.Wait(61, 2);
    EXPECT_TRUE(game.IsShown(Overlay + "/Dialog/Date Image/Girl Overlay"));
    Tap(DateControls + "Complete Button");

    // His art is not shipped, and the player declines the download.
    const auto decline = [this] {
        // The popup need not appear each time, so it is dismissed only if it is shown.
        game.Wait(1);
        if (game.IsShown("Popups/Download Content Popup/Dialog"))
            Tap("Popups/Download Content Popup/Dialog/Bottom/Later Button");
    };
    Screen().SetGirl(Boy(CharacterNamed("Zivavod")));
    decline();
    OpenDatePurchase("Dinner");
    Tap(DatePopup + "Pay Money Button");
    decline();
    game.Wait(61, 2);
    // The picture of the earlier date must not linger here. The date itself still counts and pays
    // its 30 hearts.
    EXPECT_FALSE(game.IsShown(Overlay + "/Dialog/Date Image/Girl Overlay"));
    Tap(DateControls + "Complete Button");
    EXPECT_EQ(Boy(CharacterNamed("Zivavod")).Hearts(), 30);
}

TEST_F(Purchases, SpeedGiftsBuyOnlyWhatIsMissing)
{
    BeginShopping();
    Universe::Gifts()[2].Price = 1;
    Ask(Boy(), 10'000, {{Type::Gift, 1, 5}, {Type::Gift, 2, 5}});
    Tap(Buttons + "Gift Button");
    Tap(GiftList + "Gifts/[1]");
    Tap(GiftPopup + "Pay Money Button");
    // With 2 of 5 already given, 3 are missing: they cost 30 and pay 21 hearts. The hearts of the
    // ordinary gift are cleared so that only those 21 remain to be seen.
    Boy().GiftCount[0] = 2;
    Boy().SetHearts(0);

    // The button was enabled when there was more than the cost.
    PlayerResources::SetCash(30);
    Screen().CompleteSpeedRequirement(0);
    EXPECT_EQ(std::tuple(Cash(), Boy().GiftCount[0]), std::tuple(30, 2));
    game.Play("expect disabled \"" + Rows + "Requirement 1/Speed\"");

    // One more than the cost is enough: 31 - 30 leaves 1.
    PlayerResources::SetCash(31);
    Screen().SetGirl();
    Tap(Rows + "Requirement 1/Speed");
    EXPECT_EQ(std::tuple(Cash(), Boy().Hearts()), std::tuple(1, 21));
    EXPECT_EQ(Boy().GiftCount, (Girl::Counts{5, 1, 0, 0})) << "the last ordinary gift must not count again";
    EXPECT_FALSE(game.IsShown(Rows + "Requirement 1/Speed"));
}

TEST_F(Purchases, ASpeedDateFallsBackToTheStageThatTheDateHas)
{
    BeginShopping();
    // The date has only Human terms, although he is still at level 2. Its need of one block more
    // than is free keeps the speed button disabled.
    Universe::Dates()[5].Human = {.TimeBlocks = FreeTime::Free() + 1, .Price = 100, .Hearts = 40};
    Ask(Boy(), 10'000, {{Type::Date, 5, 3}});
    game.Play("expect disabled \"" + Rows + "Requirement 1/Speed\"");

    Universe::Dates()[5].Human->TimeBlocks = 1;
    Screen().SetGirl();
    Tap(Rows + "Requirement 1/Speed");
    // Three missing dates at 100 each take 300 of 1000 and pay 3 x 40 = 120 hearts. The
    // requirements count as met even though the level asks for 10,000 hearts.
    EXPECT_EQ(std::tuple(Cash(), Boy().Hearts(), GameState::DateCount), std::tuple(700, 120, 3));
    EXPECT_TRUE(Boy().MeetsRequirements());
    EXPECT_TRUE(game.IsShown("Popups/Album Popup"));
}

TEST_F(Purchases, RequirementsHaveAnIconWithoutTheDatePictures)
{
    BeginShopping();
    // With no date pictures to look up, both a date of one kind and a plain count of dates must
    // fall back to the time icon.
    Screen().DateIcons.clear();
    EXPECT_EQ(Screen().GetRequirementSprite(*Boy().Requirements[1]), Screen().TimeIcon);
    EXPECT_EQ(Screen().GetRequirementSprite(Requirement::NewDateCountRequirement(3)), Screen().TimeIcon);
}

} // namespace
} // namespace heartwick
