/*
 * Times the progress of jobs and hobbies in two ways. A single update with an enormous time span
 * is averaged over many runs, each prepared afresh, and an ordinary frame is timed with the jobs
 * and hobbies enabled together.
 */
#include "Budget.h"
#include "driver/Driver.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"

namespace heartwick
{
namespace
{

// About 31,700 years, handed over in one update.
constexpr float Aeons = 1e12f;

// The mean time of `step` alone, when each run of it has to be prepared.
double MicrosecondsPerStep(const std::function<void()>& prepare, const std::function<void()>& step)
{
    constexpr int Runs = 500;
    double milliseconds = 0;
    for (int run = 0; run < Runs; ++run)
    {
        prepare();
        // Only the step is timed; the preparation may cost far more without showing. A total of 5
        // ms over the 500 runs comes out as 10 us.
        milliseconds += MillisecondsOf(step);
    }
    return milliseconds * 1000 / Runs;
}

double JobFromFirstToLastLevel()
{
    Driver game;
    game.Play("include after-tutorial.inc");
    Job2& job = *JobPanel::FindJob(1);
    // Without this, the second run would begin where the first one ended and find no levels left
    // to climb.
    const auto startOver = [&] {
        job.DisableJob();
        job.Reset();
        job.EnableJob();
    };
    return MicrosecondsPerStep(startOver, [&] { job.PerformUpdate(Aeons); });
}

double HobbyFromFirstToLastLevel()
{
    Driver game;
    game.Play("include after-tutorial.inc\ntap \"Bottom UI/JobsBTN\"");
    Hobby2& hobby = *HobbyPanel::FindHobby(1);
    const auto startOver = [&] {
        hobby.Level.Set(0);
        hobby.EnableHobby();
    };
    return MicrosecondsPerStep(startOver, [&] { hobby.PerformUpdate(Aeons); });
}

double FrameWithEverythingRunning()
{
    Driver game;
    game.Play("set PurchasedTime int 200\nset TimeMultiplier float 200\ninclude after-tutorial.inc\n"
              "tap \"Bottom UI/JobsBTN\"");
    for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
    {
        hobby->Unlock(false);
        // One level below the top, so that each hobby still has something to work towards while
        // the frame is timed.
        hobby->Level.Set(hobby->Data->MaxLevel - 1);
        hobby->EnableHobby();
    }
    for (const Ref<Job2>& job : Job2::ActiveJobs)
    {
        job->CheckLock();
        job->EnableJob();
    }
    game.Wait(10);
    // Switched off before the timing, so that the popup adds nothing to the frame.
    game.Find("Popups/Affection Milestone")->SetActive(false);
    return MillisecondsPerCall([&] { game.Frame(1.0 / 60); });
}

const Budget jobStep{"a job's step of 10^12 seconds", 20, "us", JobFromFirstToLastLevel};
const Budget hobbyStep{"a hobby's step of 10^12 seconds", 20, "us", HobbyFromFirstToLastLevel};
const Budget jobsFrame{"a frame of the jobs panel, everything running", 0.3, "ms", FrameWithEverythingRunning};

} // namespace
} // namespace heartwick
