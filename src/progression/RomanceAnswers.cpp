/*
 * Answers romance's questions about progress by reading the live hobbies, jobs, goals and
 * achievements. Small adapters turn a missing object into an empty or zero answer, so the asker
 * needs no knowledge of these classes. The event questions need no adapter and are bound straight
 * to TaskManager's functions.
 */
#include "progression/RomanceAnswers.h"

#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/goals/Goals.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "romance/ProgressRequests.h"

namespace heartwick
{
namespace
{

// Empty means that there is no such hobby, which is different from a hobby at level 0.
std::optional<int> HobbyLevel(int id)
{
    if (const Ref<Hobby2> hobby = HobbyPanel::FindHobby(id))
        return hobby->Level.Value();
    return std::nullopt;
}

Ref<Job2> FindActiveJob(int id)
{
    for (const Ref<Job2>& job : Job2::ActiveJobs)
        if (job && job->Data->Id == id)
            return job;
    return nullptr;
}

// Counts from 1 once work has begun: level 0 without experience gives 0, level 0 with some
// experience gives 1, and level 3 gives 4. A job that is not active gives 0.
int WorkedLevel(int jobId)
{
    const Ref<Job2> job = FindActiveJob(jobId);
    return job && (job->Level != 0 || job->Experience() != 0) ? job->Level + 1 : 0;
}

// Null entries count as finished and as active, but not as being at the last level. With one null
// and two jobs at their last level, one of them uncountedJob, the answer is true, 1 and 3. An
// empty list gives true, 0 and 0.
JobsStanding StandingOfJobs(int uncountedJob)
{
    const std::vector<Ref<Job2>>& jobs = Job2::ActiveJobs;
    const auto finished = [](const Ref<Job2>& job) { return !job || job->AtLastLevel(); };
    const auto counted = [uncountedJob](const Ref<Job2>& job) {
        return job && job->AtLastLevel() && job->Data->Id != uncountedJob;
    };
    return {.AllAtLastLevel = std::ranges::all_of(jobs, finished),
            .AtLastLevel = static_cast<int>(std::ranges::count_if(jobs, counted)),
            .Active = static_cast<int>(jobs.size())};
}

int AchievementsEarned()
{
    const Ref<Achievements> achievements = Achievements::Current();
    return achievements ? achievements->AchievementCount() : 0;
}

SpritePtr RewardIcon(std::string_view reward)
{
    return Goals::GetRewardIcon(PesManager::ActivePES.get(), reward);
}

void CountAchievements()
{
    if (const Ref<Achievements> achievements = Achievements::Current())
        achievements->UpdateAchievements(true);
}

} // namespace

void AnswerRomanceRequests()
{
    ProgressRequests::HobbyLevel.Answer(&HobbyLevel);
    ProgressRequests::WorkedLevel.Answer(&WorkedLevel);
    ProgressRequests::ActiveJobs.Answer(&StandingOfJobs);
    ProgressRequests::AchievementsEarned.Answer(&AchievementsEarned);
    ProgressRequests::EventWon.Answer(&TaskManager::IsCompletedEventSet);
    ProgressRequests::EarliestEquivalentEvent.Answer(&TaskManager::GetEarliestEquivalentEvent);
    ProgressRequests::AwardPinups.Answer(&TaskManager::AutoAwardPinups);
    ProgressRequests::RewardIcon.Answer(&RewardIcon);
    ProgressRequests::CountAchievements.Answer(&CountAchievements);
}

} // namespace heartwick
