/*
 * Turns a job's data into levels, carries its progress through them over a stretch of time, and
 * words the countdown and experience labels. It works on plain values: WorkJob takes the progress
 * by copy and returns the new one in its outcome, so the caller has to store it.
 */
#include "progression/jobs/JobRules.h"

#include "core/Prelude.h"
#include "core/data/JobModel.h"
#include "core/format/Numbers.h"

namespace heartwick
{

std::vector<JobLevel> BuildJobLevels(const JobModel& job)
{
    std::vector<JobLevel> levels;
    for (const JobModel::JobState& state : job.States)
        levels.push_back({state.Name, ToFloat(state.TimeToComplete), state.TimeBlocks,
                          SaturateCast<std::int64_t>(state.Money), state.CyclesToLevel});
    return levels;
}

// The progress's Level must be a valid index into levels. With 10 s cycles, 5 needed, 3 done, 4 s
// on the clock and dt 30, 3.4 cycles are due but only 2 are paid; the promotion follows, and the
// remaining 14 s count against the next level's time.
JobOutcome WorkJob(std::span<const JobLevel> levels, JobProgress progress, float dt)
{
    JobOutcome outcome;
    if (!std::isfinite(dt + progress.CurrentTime))
        dt = 0;

    // Each pass pays every cycle that fits before the next promotion.
    while (dt + progress.CurrentTime >= levels[progress.Level].TimeToComplete)
    {
        const JobLevel& level = levels[progress.Level];
        const bool canRise = progress.Level + 1 < std::ssize(levels);
        float due = std::min((dt + progress.CurrentTime) / level.TimeToComplete, std::numeric_limits<float>::max());
        if (canRise)
            due =
                std::min(due, static_cast<float>(SaturatingSubtract(level.ExperienceToNextLevel, progress.Experience)));
        // Experience already at or past the target gives zero cycles, and the promotion below
        // still happens.
        const float cycles = std::max(0.0f, std::trunc(due));
        // CurrentTime stays as it is, so dt can drop below zero: 7 s on top of 4 s in a 10 s cycle
        // leaves -3, which the final sum turns into 1.
        const float before = std::exchange(dt, dt - level.TimeToComplete * cycles);

        outcome.CompletedCycle = true;
        outcome.Pay += static_cast<double>(level.Income) * cycles;
        if (canRise)
            progress.Experience = SaturatingAdd(progress.Experience, SaturateCast<std::int64_t>(cycles));

        if (canRise && progress.Experience >= level.ExperienceToNextLevel)
            progress = {progress.Level + 1, 0, progress.CurrentTime};
        else if (dt == before)
            break; // The cycles were too short to register in single precision, and would be paid for ever.
    }

    progress.CurrentTime = std::clamp(dt + progress.CurrentTime, 0.0f, levels[progress.Level].TimeToComplete);
    outcome.Progress = progress;
    return outcome;
}

std::string JobCountdownText(float seconds)
{
    // Rounding comes before the split into minutes, so 59.6 reads "1m 0s" and not "60s".
    const auto whole = SaturateCast<std::int64_t>(RoundHalfToEven(seconds));
    return whole < 60 ? fmt::format("{}s", whole) : fmt::format("{}m {}s", whole / 60, whole % 60);
}

std::string JobExperienceText(std::int64_t experience, std::int64_t needed, const NumberCulture& culture)
{
    constexpr std::int64_t LongTarget = 1'000'000'000;
    if (needed < LongTarget)
        return FormatGrouped(experience, culture) + "/" + FormatGrouped(needed, culture);
    // Rounds down to a tenth, so 999,999,999 of 1,000,000,000 shows 99.9% and 100% waits for the
    // target.
    const double percent = std::floor(static_cast<double>(experience) / static_cast<double>(needed) * 1000) / 10;
    return fmt::format("{}% ({})", FormatTrimmed(percent, 1, culture), FormatGrouped(experience, culture));
}

} // namespace heartwick
