#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace heartwick
{

struct JobModel;
struct NumberCulture;

// One rung of a job's ladder, in the widths that the timer counts in.
struct JobLevel
{
    std::string Title;
    float TimeToComplete = 0;
    int TimeBlocks = 0;
    std::int64_t Income = 0;
    std::int64_t ExperienceToNextLevel = 0;
};

// How far a job has come: its level, the cycles done there, and the seconds into the next cycle.
struct JobProgress
{
    int Level = 0;
    std::int64_t Experience = 0;
    float CurrentTime = 0;
};

// What a stretch of work led to.
struct JobOutcome
{
    JobProgress Progress;
    double Pay = 0;
    bool CompletedCycle = false;
};

std::vector<JobLevel> BuildJobLevels(const JobModel& job);

// Works for `dt` seconds. The cost grows with the promotions on the way, not with the cycles.
JobOutcome WorkJob(std::span<const JobLevel> levels, JobProgress progress, float dt);

// "59s", "2m 5s".
std::string JobCountdownText(float seconds);
// "1,200/5,000", or "12.5% (125,000,000)" where the target is too long to read.
std::string JobExperienceText(std::int64_t experience, std::int64_t needed, const NumberCulture& culture);

} // namespace heartwick
