/*
 * Checks what Requirement's factory functions build (kind, text, target) and when the result
 * counts as met. A requirement reads the player's state at the time it is asked, so the tests
 * mostly make one first, then change the state and ask again. The tests on RequirementTest change
 * the live objects of a full game run by Driver, while those on ProgressReadings answer the
 * progress questions from plain fields of the fixture. The last test covers the mapping from a
 * date's table id to its slot.
 */
#include "romance/requirements/Requirement.h"

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "romance/ProgressRequests.h"
#include "romance/SmallUniverse.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/models/DateModel.h"
#include "support/Characters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using R = Requirement;
using Kind = R::RequirementType;

// GoogleTest makes a new fixture for each test, so each starts from a fresh Driver. The member is
// constructed before the constructor's body runs, which is why the script can be played there
// although `game` is declared below.
struct RequirementTest : testing::Test
{
    RequirementTest() { game.Play("include after-tutorial.inc"); }
    static Girl& Dado() { return *Girl::FindGirl(GirlName::Dado); }

    Driver game;
};

TEST_F(RequirementTest, EachKindIsMetExactlyAtItsTarget)
{
    const auto cash = [](double value) { PlayerResources::SetCash(value); };
    const auto boost = [](float value) { GameState::currentState->TimeMultiplier.Set(value); };
    const auto diamonds = PlayerResources::SetDiamonds;
    // Target is the lowest value that meets the requirement, and Quantity the amount it was made
    // with; they can differ. Consuming a boost of 2 has Quantity 2 but Target 3: a multiplier of 2
    // fails and 3 passes. SetValue translates a target into game state, as for Zud, where 0 and 1
    // become a love of 7 and 8.
    struct
    {
        R Subject;
        Kind Type;
        const char* Text;
        int Target;
        std::function<void(int)> SetValue;
        // Rows that leave this out expect the requirement to report a quantity of 0.
        double Quantity = 0;
    } cases[] = {
        {R::NewSkillRequirement(2, 7, false), Kind::Skill, "Lvl 7 Stamina", 7,
         [](int level) { HobbyPanel::FindHobby(2)->Level.Set(level); }},
        {R::NewMoneyRequirement(1'250'000, false), Kind::Money, "$1.25M", 1'250'000, cash, 1'250'000},
        {R::NewMoneyRequirement(250, true), Kind::MoneyConsume, "Consume 250", 250, cash, 250},
        {R::NewPrestigeRequirement(1000, false), Kind::Prestige, "1,000x Reset Boost", 1000, boost, 1000},
        {R::NewPrestigeRequirement(2, true), Kind::PrestigeConsume, "Consume 2x Reset Boost", 3, boost, 2},
        {R::NewDiamondRequirement(5, false), Kind::Diamond, "5 Diamonds", 5, diamonds, 5},
        {R::NewDiamondRequirement(9, true), Kind::DiamondConsume, "Consume 9 Diamonds", 9, diamonds, 9},
        {R::NewDateCountRequirement(1200), Kind::TotalDates, "1,200 Lifetime Dates", 1200,
         [](int count) { GameState::DateCount = count; }},
        {R::NewGiftCountRequirement(3000), Kind::TotalGifts, "3,000 Lifetime Gifts", 3000,
         [](int count) { GameState::GiftCount = count; }},
        {R::NewDateRequirement(1, Dado(), R::DateType::Coaster, 1), Kind::Date, "Coaster", 1,
         [](int count) { Dado().DateCount[1] = count; }},
        {R::NewBoyLevelRequirement(1, 5), Kind::BoyLevel, "Dado Crush", 5, [](int love) { Dado().SetLove(love); }},
        {R::ZudLoverRequirement(), Kind::ZudLoverLevel, "Zud - Lover Level", 1,
         [](int lover) { Girl::FindGirl(GirlName::Zud)->SetLove(7 + lover); }},
    };
    for (auto& each : cases)
    {
        SCOPED_TRACE(each.Text);
        EXPECT_EQ(each.Subject.Text(), each.Text);
        EXPECT_EQ(each.Subject.Type, each.Type);
        EXPECT_EQ(each.Subject.TargetValue, each.Target);
        EXPECT_EQ(each.Subject.Quantity, each.Quantity);
        // One below the target comes first, then the target itself, so that a limit off by one in
        // either direction fails. For "Dado Crush" that is a love of 4, then 5.
        each.SetValue(each.Target - 1);
        EXPECT_FALSE(each.Subject.UpdateRequirement());
        EXPECT_EQ(each.Subject.GetCurrentValue(), each.Target - 1);
        each.SetValue(each.Target);
        EXPECT_TRUE(each.Subject.UpdateRequirement());
    }

    EXPECT_TRUE(R::NewTimeBlockRequirement(6).UpdateRequirement());
    EXPECT_FALSE(R::NewTimeBlockRequirement(7).UpdateRequirement());
    EXPECT_FALSE(R::NewAchievementRequirement(5).UpdateRequirement());
    // A target of 0 is not met of itself: with the same level 0, character 1 passes and character
    // 6 does not.
    EXPECT_TRUE(R::NewBoyLevelRequirement(1, 0).UpdateRequirement());
    EXPECT_FALSE(R::NewBoyLevelRequirement(6, 0).UpdateRequirement());
}

TEST_F(RequirementTest, AJobCountsOnceItWasWorked)
{
    Job2& job = *JobPanel::FindJob(1);
    const R worked = R::NewJobRequirement(1, 0, false);
    // A promotion's target is the job's level plus one, because a reading of 0 is kept for a job
    // never worked. Level 3 thus gives the target 4.
    const R promoted = R::NewJobRequirement(1, 3, false);
    EXPECT_EQ(worked.ToString(), "Work at Candle Shop");
    EXPECT_EQ(promoted.ToString(), job.States[3].Title + "\n(Candle Shop)");
    EXPECT_EQ(worked.TargetValue, 0);
    EXPECT_EQ(promoted.TargetValue, 4);
    // The target here is 0 and is still not met, so this kind needs the job to have been worked,
    // not just a reading that reaches the target.
    EXPECT_FALSE(worked.UpdateRequirement());
    EXPECT_EQ(promoted.GetCurrentValue(), 0);

    job.EnableJob();
    // One update as long as the first state's whole TimeToComplete stands in for a finished
    // stretch of work. The reading then moves from 0 to 1.
    job.PerformUpdate(job.States[0].TimeToComplete);
    EXPECT_TRUE(worked.UpdateRequirement());
    EXPECT_EQ(promoted.GetCurrentValue(), 1);

    // Level 2 counts as 3, one short of the target 4; level 3 counts as 4 and meets it.
    job.Level = 2;
    EXPECT_FALSE(promoted.UpdateRequirement());
    job.Level = 3;
    EXPECT_TRUE(promoted.UpdateRequirement());

    const R all = R::NewJobsMaxLevelRequirement();
    EXPECT_FALSE(all.UpdateRequirement());
    for (const Ref<Job2>& each : Job2::ActiveJobs)
        each->Level = each->MaxLevel();
    EXPECT_TRUE(all.UpdateRequirement());
    EXPECT_EQ(all.GetCurrentValue(), all.TargetValue);
}

TEST_F(RequirementTest, AskingForASkillOrAJobRevealsTheHobbiesBehindIt)
{
    GameState::UnlockedHobbies = 0;
    // The returned requirements are dropped, since the effect under test comes from the factory
    // call itself. With false as the last argument nothing is revealed. With true the count is
    // only ever raised: job 2 brings it to 2, skill 5 to 5, and skill 3 afterwards leaves it at 5.
    R::NewSkillRequirement(9, 1, false);
    EXPECT_EQ(GameState::UnlockedHobbies, 0);
    R::NewJobRequirement(2, 0, true);
    EXPECT_EQ(GameState::UnlockedHobbies, 2);
    R::NewSkillRequirement(5, 1, true);
    R::NewSkillRequirement(3, 1, true);
    EXPECT_EQ(GameState::UnlockedHobbies, 5);
}

TEST_F(RequirementTest, CountsShowTheirProgressAndTurnDirtyWhenItChanges)
{
    R gifts = R::NewGiftRequirement(2, Dado(), 1, 3);
    Dado().GiftCount[2] = 1;
    // Text() comes before Dirty() on purpose: the requirement is clean once its text shows the
    // current count, and turns dirty when the count moves on.
    EXPECT_EQ(gifts.Text(), "1/3 " + gifts.ToString());
    EXPECT_FALSE(gifts.Dirty());
    Dado().GiftCount[2] = 5;
    EXPECT_TRUE(gifts.Dirty());
    // The shown progress stops at the target, so 5 gifts out of 3 read as "3/3".
    EXPECT_EQ(gifts.Text(), "3/3 " + gifts.ToString());
    EXPECT_TRUE(gifts.UpdateRequirement());

    EXPECT_EQ(R::NewDateRequirement(0, Dado(), R::DateType{3}, 1500).Text(), "0/1,500\nDinner");
}

TEST_F(RequirementTest, TheFullAlbumCountsEarlierCharactersButIsMetByPictures)
{
    const R album = R::NewFullAlbumRequirement(*Girl::FindGirl(CharacterNamed("Zor")));
    EXPECT_EQ(album.TargetValue, 3);
    Dado().SetLove(9);
    // LifetimeDates is a set of bits. Both masks have four bits set, 0x0F bits 0 to 3 and 0x1D
    // bits 0, 2, 3 and 4, so which dates were made decides whether Dado counts, not how many.
    Dado().LifetimeDates = 0x0F;
    EXPECT_EQ(album.GetCurrentValue(), 0);
    Dado().LifetimeDates = 0x1D;
    EXPECT_EQ(album.GetCurrentValue(), 1);

    // Being met takes more than eight pictures for every active girl but one. With 5 girls, 32
    // pictures fail and the 33rd passes. The count of characters above plays no part, as it was
    // last seen at 1 of 3.
    Album::AlbumPictures.resize(8 * (Girl::ActiveGirls.size() - 1));
    EXPECT_FALSE(album.UpdateRequirement());
    Album::AlbumPictures.push_back(0);
    EXPECT_TRUE(album.UpdateRequirement());
}

TEST_F(RequirementTest, UnknownIdsAreNeverMet)
{
    game.Play("allow \"not in this game\"");
    // The targets asked for are all 0, so a reading of 0 would satisfy a plain comparison; an id
    // that isn't found must fail regardless.
    for (const R& unknown : {R::NewSkillRequirement(99, 0, true), R::NewJobRequirement(99, 0, true),
                             R::NewGiftRequirement(0, Dado(), 999, 0), R::NewBoyLevelRequirement(99, 0)})
    {
        EXPECT_FALSE(unknown.UpdateRequirement());
        EXPECT_EQ(unknown.GetCurrentValue(), 0);
    }
    // Two of the calls above ask to reveal hobbies, and an unknown id must not carry the count up
    // to itself.
    EXPECT_LT(GameState::UnlockedHobbies, 99);
}

// The requirements that read the jobs, the hobbies and the achievements, on small tables, with the player's progress
// answered by the test in place of the game.
struct ProgressReadings : testing::Test
{
    ProgressReadings()
    {
        Universe::SetCurrentUniverse(universe);
        // The answers look at the fixture's fields each time they are asked, so a test changes a
        // field and need not answer again. Only hobby 1 and job 2 have progress; other ids get an
        // empty level or 0.
        ProgressRequests::HobbyLevel.Answer([this](int id) { return id == 1 ? hobbyLevel : std::nullopt; });
        ProgressRequests::WorkedLevel.Answer([this](int id) { return id == 2 ? workedLevel : 0; });
        ProgressRequests::AchievementsEarned.Answer([this] { return achievements; });
        ProgressRequests::ActiveJobs.Answer([this](int uncounted) {
            // Keeps the job id that each question asks to leave out, for a test to check
            // afterwards.
            uncountedJobs.push_back(uncounted);
            return jobs;
        });
    }

    UniverseData universe = SmallUniverse();
    std::optional<int> hobbyLevel;
    int workedLevel = 0;
    int achievements = 0;
    JobsStanding jobs;
    std::vector<int> uncountedJobs;
};

TEST_F(ProgressReadings, EachReadsThePlayerWhenChecked)
{
    struct
    {
        const char* Name;
        R Subject;
        std::function<void(int)> SetValue;
        // For a job this is the level asked for plus one, as a worked level of 0 means never
        // worked: level 0 is met at 1 and level 3 at 4.
        int MetAt;
    } cases[] = {
        {"skill", R::NewSkillRequirement(1, 3, false), [this](int level) { hobbyLevel = level; }, 3},
        {"first day at a job", R::NewJobRequirement(2, 0, false), [this](int level) { workedLevel = level; }, 1},
        {"promotion", R::NewJobRequirement(2, 3, false), [this](int level) { workedLevel = level; }, 4},
        {"achievements", R::NewAchievementRequirement(5), [this](int count) { achievements = count; }, 5},
    };
    for (auto& each : cases)
    {
        SCOPED_TRACE(each.Name);
        each.SetValue(each.MetAt - 1);
        EXPECT_FALSE(each.Subject.UpdateRequirement());
        EXPECT_EQ(each.Subject.GetCurrentValue(), each.MetAt - 1);
        each.SetValue(each.MetAt);
        EXPECT_TRUE(each.Subject.UpdateRequirement());
        EXPECT_EQ(each.Subject.GetCurrentValue(), each.MetAt);
    }

    // A hobby that the player lacks stands at level 0.
    const R skill = R::NewSkillRequirement(1, 1, false);
    hobbyLevel.reset();
    EXPECT_EQ(skill.GetCurrentValue(), 0);
    EXPECT_FALSE(skill.UpdateRequirement());
}

TEST_F(ProgressReadings, AllJobsAtTheirLastLevelCountsTheJobsActiveWhenItWasMade)
{
    jobs = {.AllAtLastLevel = false, .AtLastLevel = 2, .Active = 5};
    const R all = R::NewJobsMaxLevelRequirement();
    jobs = {.AllAtLastLevel = false, .AtLastLevel = 3, .Active = 9};
    // The target was fixed at the 5 jobs active when the requirement was made, while the current
    // value follows the later reading. The 9 active jobs of that reading change nothing.
    EXPECT_EQ(all.TargetValue, 5);
    EXPECT_EQ(all.GetCurrentValue(), 3);
    EXPECT_FALSE(all.UpdateRequirement());

    // Whether it is met does not hang on the count, which leaves one job out.
    jobs = {.AllAtLastLevel = true, .AtLastLevel = 8, .Active = 9};
    EXPECT_TRUE(all.UpdateRequirement());
    // Unlike the progress text of gifts, this value is not capped: it reads 8 against a target of
    // 5.
    EXPECT_EQ(all.GetCurrentValue(), 8);
    EXPECT_EQ(all.TargetValue, 5);
    EXPECT_THAT(uncountedJobs, testing::Each(17));
}

} // namespace
} // namespace heartwick

namespace heartwick
{
namespace
{
// A date's slot in the tables of five comes from its table id; an id that names no kind counts as a dinner.
TEST(DateSlots, AnIdOutsideTheKindsIndexesNoFurtherThanTheTables)
{
    // Ids 1 to 5 map to slots 0 to 4, one less than the id. 0, negative ids and 6 upwards fall
    // back to slot 0, so the result can index a table of five without a further check. The two
    // limits of short are the furthest values the id can hold.
    const struct
    {
        int Id;
        int Slot;
    } cases[] = {
        {std::numeric_limits<short>::min(), 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 0},
        {std::numeric_limits<short>::max(), 0},
    };
    for (const auto& [id, slot] : cases)
    {
        DateModel date;
        date.Id = static_cast<short>(id);
        EXPECT_EQ(Requirement::IndexFromDateType(date), slot) << id;
    }
}
} // namespace
} // namespace heartwick
