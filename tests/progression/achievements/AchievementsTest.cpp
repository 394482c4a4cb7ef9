/*
 * Tests how achievement rows are read, completed, paid and shown. The fixture's tests replace the
 * game's table through Use, change the cash, love or participation, and run UpdateAchievements or
 * open the page. The start-up tests keep the game's own table and compare the diamonds and pending
 * prestige with what the completed tiers should pay, as tiers may be deserved before the save is
 * loaded.
 */
#include "progression/achievements/Achievements.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "progression/Fixtures.h"
#include "romance/character/Girl.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The running game, with a table of the test's own.
struct AchievementsTest : testing::Test
{
    AchievementsTest() { game.Play("include after-tutorial.inc"); }

    // Builds a model from the last cells of a row and fills in the rest. For 901 and
    // "SoftCurrency`Money`10`2" the row is "901`Tier 901`Do it.`SoftCurrency`Money`10`2```", so a
    // tier's title follows from its id.
    static AchievementModel Read(int id, std::string_view typeCategoryValueReward)
    {
        return AchievementModel(RowOf(fmt::format("{0}`Tier {0}`Do it.`{1}```", id, typeCategoryValueReward)));
    }

    // Swaps the game's table for the given rows. The achievements are cleared before the table is
    // emptied and rebuilt once it is full. Diamonds and pending prestige start from zero, so a
    // test sees only what its own tiers pay. The result is the game's one instance, not a copy.
    static Achievements& Use(std::initializer_list<std::pair<int, const char*>> rows)
    {
        Achievements& achievements = *Achievements::Current();
        achievements.Clear();
        Universe::Achievements.Clear();
        for (const auto& [id, cells] : rows)
            Universe::Achievements.Add(id, std::make_shared<AchievementModel>(Read(id, cells)));
        GameState::currentState->PendingPrestige.Set(0);
        PlayerResources::SetDiamonds(0);
        achievements.Rebuild();
        return achievements;
    }

    Driver game;
};

TEST_F(AchievementsTest, RowsFindTheirTargets)
{
    EXPECT_EQ(Read(1, "SoftCurrency`TotalGifts`5`0").Target, 17);
    EXPECT_EQ(Read(1, "HobbyLevel`Stamina`5`0").Target, 2);
    EXPECT_EQ(Read(1, "JobLevel`Tea Room`5`0").Target, 2);
    EXPECT_EQ(Read(1, "BoyLevel`Zor`5`0").Target, 4);
    // The stage written in the row is kept as a love level one lower: 5 gives 4 and 10 gives 9. 0
    // stays 0, and 12 gives 10 rather than 11, since love is capped there.
    for (const auto& [written, love] : {std::pair{0, 0}, {5, 4}, {10, 9}, {12, 10}})
        EXPECT_EQ(Read(1, fmt::format("BoyLevel`Zor`{}`0", written)).Value, love);
    // Id 0 marks a row that did not load. Stage 1 is turned down, as is the row below whose reward
    // cell is empty.
    EXPECT_EQ(Read(1, "BoyLevel`Zor`1`0").Id, 0);

    game.Play("allow \"Could not find target Juggling for achievement type Special|Tier 1 did not load correctly\"");
    // An unknown target is logged and gives -1, but an unknown category throws.
    EXPECT_EQ(Read(1, "Special`Juggling`5`0").Target, -1);
    EXPECT_EQ(Read(1, "Special`TotalBoys`5").Id, 0);
    EXPECT_THROW(Read(1, "Secret`TotalBoys`5`0"), TableError);
}

TEST_F(AchievementsTest, APassCompletesOneTierOfACategoryButEveryParticipation)
{
    Achievements& achievements = Use({{901, "SoftCurrency`Money`10`2"},
                                      {902, "SoftCurrency`Money`20`0"},
                                      {903, "SoftCurrency`Money`1e9`5"},
                                      {910, "Special`Participation`1`0"},
                                      {911, "Special`Participation`2`0"},
                                      {912, "Special`Participation`3`0"},
                                      {73, "SoftCurrency`TotalDates`0`9"}});
    // 20 is enough for both 901 and 902, so the first pass could complete two tiers of Money but
    // may take only the lowest.
    PlayerResources::SetCash(20);
    VantrelInventory::Participation.Set(2, true);
    VantrelInventory::Participation.Set(3, true);

    achievements.UpdateAchievements();
    // A group keeps its progress as bits under the id of its first tier, with bit 0 for that tier.
    // Participations 2 and 3 set bits 1 and 2 in a single pass, without waiting for the first one.
    EXPECT_EQ(PlayerPrefs::GetInt("ACH901"), 0b001);
    EXPECT_EQ(PlayerPrefs::GetInt("ACH910"), 0b110);
    game.Play("expect text \"Popups/Affection Milestone/Bottom Text\" = \"You earned 2 diamonds!\"\nback");

    // The first of these passes completes 902. The second finds nothing more, as 903 asks for 1e9.
    achievements.UpdateAchievements();
    achievements.UpdateAchievements();
    EXPECT_EQ(PlayerPrefs::GetInt("ACH901"), 0b011);
    // 901, 902, 911 and 912 are complete. Each adds 0.05 to the pending prestige, hence 0.2 below,
    // but only 901 carries diamonds.
    EXPECT_EQ(PlayerPrefs::GetInt("AchievementCount"), 4);
    EXPECT_EQ(achievements.AllAchievements.size(), 6) << "73 is retired";
    EXPECT_EQ(PlayerResources::Diamonds(), 2);
    EXPECT_FLOAT_EQ(GameState::currentState->PendingPrestige.Value(), 0.2f);
    EXPECT_FALSE(game.IsShown("Popups/Affection Milestone")) << "a tier without diamonds has no popup";
}

TEST_F(AchievementsTest, ACharactersTierNamesHimAndNotTheNextOne)
{
    Achievements& achievements = Use({{901, "BoyLevel`Dado`3`1"}});
    // Stage 3 in the row is love 2 in the model, so this just reaches the tier.
    Girl::FindGirl(GirlName::Dado)->SetLove(2);
    achievements.UpdateAchievements();
    game.Play("expect text \"Popups/Affection Milestone/Top Text\" = \"You reached the next stage with Dado\"");
}

TEST_F(AchievementsTest, ADateTierIsOnlyEverForcedAndPaysOnce)
{
    Achievements& achievements = Use({{901, "DateDLC`RevuvDate`0`3"}});
    const Achievement* tier = achievements.AllAchievements.at(0);
    // The tier's value is 0, which any count would meet, yet a normal pass must leave it open.
    achievements.UpdateAchievements();
    EXPECT_FALSE(tier->Complete());

    // The repeated call must not pay a second time, and a null tier is ignored. Unlike a tier that
    // a pass completes, a forced one shows no popup although it pays 3 diamonds.
    achievements.ForceAchievement(tier);
    achievements.ForceAchievement(tier);
    achievements.ForceAchievement(nullptr);
    EXPECT_TRUE(tier->Complete());
    EXPECT_EQ(PlayerResources::Diamonds(), 3);
    EXPECT_FALSE(game.IsShown("Popups/Affection Milestone"));
}

TEST_F(AchievementsTest, ThePageStepsThroughTiersAndCountsOnlyWhatIsWithinReach)
{
    // Four tiers, of which the header counts three: 901 is done, 902 and 910 are next in their
    // groups, and 903 still waits behind 902.
    Use({{901, "SoftCurrency`Money`1000`1"},
         {902, "SoftCurrency`Money`4000`25"},
         {903, "SoftCurrency`Money`8000`0"},
         {910, "BoyLevel`Seth`3`1"}});
    PlayerResources::SetCash(2000);
    game.Play(R"(tap "Bottom UI/SkillsBTN"
                 back
                 expect text "Stats/Achievements/Header/Unlocked Count" = "1 of 3 unlocked"
                 expect text "Stats/Achievements/Scroll View/Content Panel/[0]/Title" = "Tier 910")");

    // This is the child named 0, the Money row. The "[0]" in the script above takes the first
    // child by position, which is the row of Tier 910.
    const std::string row = "Stats/Achievements/Scroll View/Content Panel/0/";
    const auto text = [&](const char* label) { return game.Find(row + label)->Get<Label>()->Text(); };
    game.Tap(row + "Left Arrow");
    game.Tap(row + "Left Arrow");
    EXPECT_EQ(text("Index Text"), "1/3");
    EXPECT_EQ(text("Reward/Text"), "1 Diamond");
    EXPECT_FALSE(game.IsShown(row + "Progress Background"));

    game.Tap(row + "Right Arrow");
    EXPECT_EQ(text("Reward/Text"), "25 Diamonds");
    // 2000 of the 4000 that tier 902 asks for.
    EXPECT_EQ(text("Progress Background/Progress Text"), "50.00%");

    // The second tap is already at the last tier and must stay there; wrapping round would show
    // 1/3. Tier 903 pays no diamonds, so its reward is hidden.
    game.Tap(row + "Right Arrow");
    game.Tap(row + "Right Arrow");
    EXPECT_EQ(text("Index Text"), "3/3");
    EXPECT_FALSE(game.IsShown(row + "Reward"));
}

TEST(AchievementsAtStartUp, ATierThatIsDeservedAtOnceKeepsItsRewardOverTheLoadedSave)
{
    Driver game;
    game.Play("include returning-player.inc\nset GirlDadoLove int 2\nset GameStateDiamonds int 40\n"
              "set GameStatePendingMultiplier float 2\nready\nwait 1");

    const Achievements& achievements = *Achievements::Current();
    // The expected sum is taken from the game's own table, so a change of content does not break
    // the test. The assertion below makes sure that at least one completed tier pays, without
    // which the comparison would prove nothing.
    int diamonds = 40;
    for (const Achievement* tier : achievements.AllAchievements)
        diamonds += tier->Complete() ? tier->Diamonds() : 0;
    ASSERT_GT(diamonds, 40);
    EXPECT_EQ(PlayerResources::Diamonds(), diamonds);
    // The saved multiplier of 2 stays and each achievement adds 0.05, so three of them would give
    // 2.15.
    EXPECT_FLOAT_EQ(GameState::currentState->PendingPrestige.Value(), 2 + 0.05f * achievements.AchievementCount());
}

// A reset keeps the lifetime counts, so the new scene's first pass may find a tier deserved before its save is loaded.
TEST(AchievementsAtStartUp, ATierDeservedAfterAResetIsPaidOnTopOfTheLoadedSave)
{
    Driver game;
    game.Play("set GameStateDiamonds int 40\ninclude after-tutorial.inc");
    // Asks for the current achievements on each call, because it runs both before and after the
    // reset has built a new scene.
    const auto earned = [] {
        int count = 0, diamonds = 0;
        for (const Achievement* tier : Achievements::Current()->AllAchievements)
            if (tier->Complete())
            {
                ++count;
                diamonds += tier->Diamonds();
            }
        return std::pair{count, diamonds};
    };
    const auto [countBefore, diamondsBefore] = earned();
    // Raised without a pass in between, so the tiers it earns are left for the new scene to find.
    GameState::GiftCount = 500;

    game.Play(R"(tap "Bottom UI/ResetBTN"
                 tap "Reset/Bottom Box/Buttons/Reset Button"
                 tap "Popups/Reset Info Popup/Dialog/Yes Button"
                 ready
                 wait 1)");

    const auto [countAfter, diamondsAfter] = earned();
    ASSERT_GT(countAfter, countBefore);
    // Only tiers completed since the first count may add to the saved 40 diamonds.
    EXPECT_EQ(PlayerResources::Diamonds(), 40 + diamondsAfter - diamondsBefore);
    EXPECT_FLOAT_EQ(GameState::currentState->PendingPrestige.Value(), 0.05f * (countAfter - countBefore));
}

TEST(AchievementsAtStartUp, WithoutTheIconPackageThePageHasRowsAllTheSame)
{
    const EditedContent content;
    content.RemovePackage("images/achievements");
    Driver game;
    game.Play(R"(allow images/achievements
                 include after-tutorial.inc
                 tap "Bottom UI/SkillsBTN"
                 expect text "Stats/Achievements/Scroll View/Content Panel/[0]/Index Text" ~ ^1/)");
}

} // namespace
} // namespace heartwick
