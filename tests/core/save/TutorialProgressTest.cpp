/*
 * Pins down the numbers behind the tutorial. The chapters seen are bits of the int saved as
 * Tutorial, which TutorialProgress reads and MarkSeen adds to, so a changed bit would give
 * existing saves another meaning. The guide's steps are fixed numbers too, and IsInsideChapter
 * picks out those that lie within a chapter.
 */
#include "core/save/TutorialProgress.h"
#include "core/save/PlayerPrefs.h"
#include "support/Headless.h"
#include "tutorial/GuideStep.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(TutorialProgress, ReadsTheSavedBitsOfTheChaptersSeen)
{
    struct Case
    {
        // Bit 0 stands for begun and 0x200 for the first boy. 0x11 lacks the latter, yet is no
        // longer before the first boy, because the final picture counts as well.
        int saved;
        bool begun, beforeFirstBoy, sawFirstBoy, sawHobbies;
    };
    // 0x1e19 is a save that has seen every chapter; 9 has begun and seen the reset; 0x11 has seen the final picture.
    const Case cases[]{
        {0, false, true, false, false},    {1, true, true, false, false},     {9, true, true, false, false},
        {0x11, true, false, false, false}, {0x201, true, false, true, false}, {0x1e19, true, false, true, true},
    };
    for (const Case& c : cases)
    {
        const TutorialProgress progress(c.saved);
        EXPECT_EQ((std::array{progress.HasBegun(), progress.IsBeforeFirstBoy(),
                              progress.HasSeen(GuideChapter::FirstBoy), progress.HasSeen(GuideChapter::Hobbies)}),
                  (std::array{c.begun, c.beforeFirstBoy, c.sawFirstBoy, c.sawHobbies}))
            << c.saved;
    }
}

TEST(TutorialProgress, AChapterIsNewsOnceAndKeepsTheOthers)
{
    const Headless engine;
    // True means that the bit was new: 1 + 0x200 is 0x201, and Prestige adds 8 to make 0x209.
    EXPECT_TRUE(TutorialProgress::MarkSeen(GuideChapter::FirstBoy));
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 0x201) << "a save without the key counts as begun";
    EXPECT_FALSE(TutorialProgress::MarkSeen(GuideChapter::FirstBoy));
    EXPECT_TRUE(TutorialProgress::MarkSeen(GuideChapter::Prestige));
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 0x209);

    // Begin starts over: the chapter bits go and 1 remains.
    TutorialProgress::Begin();
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial"), 1);
    EXPECT_TRUE(TutorialProgress::Saved().HasBegun());
}

// The steps keep the numbers by which their texts are found, "ZIvi_<number>".
TEST(GuideSteps, KeepTheirNumbers)
{
    using namespace GuideStep;
    EXPECT_EQ((std::array{OfferGirlsButton, MeetFirstBoy, OpenJobs, PointAtFirstJob, AwaitReturnToGirls, OpenEverything,
                          OpenHobbies, PointAtFirstHobby, ShowResetPage, PrestigeEnd, PointAtStore, PrestigeReminderEnd,
                          EventTutorialNext}),
              (std::array{3, 4, 11, 23, 33, 43, 51, 56, 91, 96, 123, 501, 1001}));
    std::vector<int> spoken;
    for (int step = 0; step <= EventTutorialNext; ++step)
        if (IsInsideChapter(step))
            spoken.push_back(step);
    // The gaps matter as much as the entries: 23, 33, 43, 56, 96 and 123 are named steps that lie
    // inside no chapter.
    EXPECT_EQ(spoken, (std::vector{1, 2, 3, 11, 21, 22, 31, 32, 41, 42, 53, 54, 55, 91, 92, 93, 94, 95, 121, 122}));
}

} // namespace
} // namespace heartwick
