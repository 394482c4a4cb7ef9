/*
 * Checks how a limited number of time blocks is shared out among jobs, hobbies, dates and events.
 * The counts are static state, so the fixture sets them back to six empty slots before each test.
 * Free blocks are the slots plus the purchased ones, less what the holders have taken.
 */
#include "core/economy/FreeTime.h"

#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

class TimeBlocks : public testing::Test
{
protected:
    TimeBlocks()
    {
        // Job and hobby have the same id, yet their blocks are counted apart.
        job.Id = hobby.Id = 1;
        FreeTime::InitArrays();
        FreeTime::SetTimeSlotsQuiet(6);
    }

    Headless engine;
    JobModel job;
    HobbyModel hobby;
};

TEST_F(TimeBlocks, AHolderMayGrowIntoItsOwnShareAndLosesItWhenItDoesNotFit)
{
    ASSERT_TRUE(FreeTime::AllocateHobbyTime(2, hobby));
    ASSERT_TRUE(FreeTime::AllocateJobTime(2, job));
    // Two blocks are free and the job already holds 2, so its request for 4 fits exactly.
    EXPECT_TRUE(FreeTime::AllocateJobTime(4, job));
    EXPECT_EQ(FreeTime::Free(), 0);

    // A request for 0 is refused and leaves the 4 held blocks alone. A request for 5 exceeds those
    // 4 with nothing free, and its failure costs the job its whole share.
    EXPECT_FALSE(FreeTime::AllocateJobTime(0, job));
    EXPECT_EQ(FreeTime::JobTime(), 4);
    EXPECT_FALSE(FreeTime::AllocateJobTime(5, job));
    EXPECT_EQ(FreeTime::JobTime(), 0);
    EXPECT_EQ(FreeTime::Free(), 4);

    FreeTime::FreeHobbyTime(hobby);
    EXPECT_EQ(FreeTime::Free(), 6);
}

TEST_F(TimeBlocks, DatesTakeOnlyWhatIsFreeAndReturnOnlyWhatTheyHold)
{
    EXPECT_FALSE(FreeTime::AllocateDateTime(0));
    EXPECT_FALSE(FreeTime::AllocateDateTime(7));
    EXPECT_TRUE(FreeTime::AllocateDateTime(3));
    // Handing back more than the 3 held is refused outright, not cut to 3, so returning 1
    // afterwards leaves 2.
    EXPECT_FALSE(FreeTime::FreeDateTime(4));
    EXPECT_TRUE(FreeTime::FreeDateTime(1));
    EXPECT_EQ(FreeTime::DateTime(), 2);
}

TEST_F(TimeBlocks, PurchasedBlocksOutliveAResetInTheSave)
{
    FreeTime::SetPurchasedTime(5);
    ASSERT_TRUE(FreeTime::AllocateJobTime(11, job));
    // Reset drops the job's 11 blocks and the 5 purchased ones from memory, which leaves the 6
    // slots until the purchase is read back.
    FreeTime::Reset();
    EXPECT_EQ(FreeTime::Free(), 6);
    FreeTime::LoadPurchasedTime();
    EXPECT_EQ(FreeTime::Free(), 11);
}

TEST_F(TimeBlocks, TheBarShowsAShortfallAndCountsEventsWithDates)
{
    const Node& bar = engine.Build(R"(<Node name="Bar"><FreeTime/><Node name="Icons" active="false">
        <Node name="Free Text"><Label/></Node><Node name="Date Text"><Label/></Node></Node></Node>)");
    GameState::Initialized = true;
    FreeTime::AllocateDateTime(4);
    FreeTime::SetEventTime(2);
    // Dates and the event use 4 + 2 = 6 blocks, so cutting the slots to 4 leaves 4 - 6 = -2, which
    // the bar shows unclamped.
    FreeTime::SetTimeSlots(4);
    engine.Frame();

    EXPECT_TRUE(bar.At("Icons").ActiveSelf());
    EXPECT_EQ(bar.At<Label>("Icons/Free Text").Text(), "x-2");
    EXPECT_EQ(bar.At<Label>("Icons/Date Text").Text(), "x6");
}

} // namespace
} // namespace heartwick
