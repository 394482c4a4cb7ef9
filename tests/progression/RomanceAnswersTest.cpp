#include "progression/RomanceAnswers.h"

#include "driver/Driver.h"
#include "progression/jobs/Job2.h"
#include "romance/ProgressRequests.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(RomanceAnswers, TheActiveJobsStandWithoutTheUncountedJobAndWithoutEntriesThatAreGone)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    std::vector<Ref<Job2>>& jobs = Job2::ActiveJobs;
    ASSERT_GE(jobs.size(), 2U);
    const int active = static_cast<int>(jobs.size());
    const int uncounted = jobs.front()->Data->Id;

    const auto standing = [uncounted] { return ProgressRequests::ActiveJobs(uncounted); };
    for (const Ref<Job2>& job : jobs)
        job->Level = job->MaxLevel();
    EXPECT_TRUE(standing().AllAtLastLevel);
    EXPECT_EQ(standing().AtLastLevel, active - 1);
    EXPECT_EQ(standing().Active, active);

    // A job whose entry is gone holds nothing up, but counts only among the active ones.
    jobs.emplace_back();
    EXPECT_TRUE(standing().AllAtLastLevel);
    EXPECT_EQ(standing().AtLastLevel, active - 1);
    EXPECT_EQ(standing().Active, active + 1);

    // The uncounted job still has to be finished.
    jobs.front()->Level = 0;
    EXPECT_FALSE(standing().AllAtLastLevel);
    EXPECT_EQ(standing().AtLastLevel, active - 1);
    jobs[1]->Level = 0;
    EXPECT_EQ(standing().AtLastLevel, active - 2);
}

} // namespace
} // namespace heartwick
