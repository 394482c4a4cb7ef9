/*
 * Runs a job's life: locked, unlocked, running or stopped, and promoted. While a job is active it
 * is registered with GameState, and PerformUpdate feeds the elapsed time to WorkJob, then collects
 * the pay and applies any promotion. EnableJob and DisableJob keep IsActive, the held time blocks,
 * the registration, the viewer's ActiveJob and the saved state in step, so a job should start and
 * stop through them. Init must come first, since nearly everything reads Data and States.
 */
#include "progression/jobs/Job2.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/HobbyModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/sound/Audio.h"
#include "progression/activities/Activity.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/JobAvatar.h"
#include "progression/jobs/JobPanel.h"
#include "romance/gifts/TimePurchase.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

// What the lifetime income holds until the first payout of a new game.
constexpr double NeverEarned = -1;

// 0 when no hobby raises the skill.
short FindHobbyOfSkill(short resourceId)
{
    // The scan does not stop at a match, so the last hobby in the table wins if several raise the
    // skill.
    short id = 0;
    for (const HobbyModel& hobby : Universe::Hobbies())
        if (hobby.Resource->Id == resourceId)
            id = hobby.Id;
    return id;
}

Ref<Job2> FirstRunningJob()
{
    for (const auto& [id, job] : JobPanel::Jobs)
        if (job && job->IsActive)
            return job;
    return nullptr;
}

} // namespace

// The order matters: the requirement rows go under a node that FindChildren finds, and filling
// them in ends in UpdateInfo, which reads States.
void Job2::Init(const JobModel& job)
{
    Data = &job;
    LoadStates();
    FindChildren();
    BuildRequirementRows();
}

void Job2::LoadStates()
{
    States = BuildJobLevels(*Data);
    // Runs parallel to UnlockHobby and UnlockLevel, so that one index serves all three. It is
    // appended to, so a second call would double it.
    for (const short skill : Data->UnlockHobby)
        requiredHobbies.push_back(FindHobbyOfSkill(skill));
}

void Job2::JoinActiveJobs()
{
    // Both Start and LoadState come here, so empty refs are swept out and a row already listed is
    // not added again.
    std::erase(ActiveJobs, Ref<Job2>());
    if (std::ranges::count(ActiveJobs, Ref(this)) == 0)
        ActiveJobs.emplace_back(this);
}

JobAvatar& Job2::Viewer()
{
    return GameState::currentState->At<JobAvatar>("Jobs");
}

std::int64_t Job2::ExperiencePayout() const
{
    return AtLastLevel() ? -1 : SaturatingSubtract(States[Level + 1].Income, State().Income);
}

float Job2::IncomeDiff() const
{
    // Going from 100 per 10 seconds to 180 per 12 seconds is a gain of 15 - 10 = 5.
    const auto rate = [](const JobState& level) { return static_cast<float>(level.Income) / level.TimeToComplete; };
    return AtLastLevel() ? -1 : rate(States[Level + 1]) - rate(State());
}

double Job2::IncomePerSecond() const
{
    return static_cast<double>(State().Income) / State().TimeToComplete;
}

std::string Job2::Title() const
{
    return ToUpper(Data->Name);
}

bool Job2::IsUnlocked() const
{
    // For such a job the character decides alone; neither the skills nor Available is looked at.
    if (Data->UnlockDLC > 0)
        return Girls::IsUnlocked(Data->UnlockDLC + 1);
    for (std::size_t pair = 0; pair < Data->UnlockHobby.size(); ++pair)
        if (!IsSkillMet(pair))
            return false;
    return Data->Available;
}

bool Job2::IsSkillMet(std::size_t pair) const
{
    return HobbyPanel::GetHobbyLevel(requiredHobbies[pair]) >= Data->UnlockLevel[pair];
}

void Job2::CheckLock()
{
    UpdateRequirements();
    if (IsUnlocked())
        Unlock();
    else
        Lock();
}

void Job2::ShowJobsNotification()
{
    if (TutorialProgress::Stage() > GuideStage::IntroduceJobs)
        PanelScript::ShowTabDot("JobsBTN", true);
}

void Job2::CheckNewJobsUnlocked()
{
    if (const Ref<Node> list = GameState::GetJobsContentPanel())
        for (const Ref<Node>& row : list->Children())
            if (const Ref<Job2> job = row->Get<Job2>())
                job->CheckLock();
}

void Job2::Unlock()
{
    // Repeated calls from CheckLock stop here, so an open row is not set up again each time.
    if (!locked)
        return;
    locked = false;
    GameState::UpdateAchievements = true;
    // The bit outlasts the row's own flag, so a job that is already marked opens without another
    // notification.
    if ((AvailableJobs & Bit32(Data->Id)) == 0)
    {
        AvailableJobs |= Bit32(Data->Id);
        ShowJobsNotification();
        PlayerPrefs::SetInt("AvailableJobs", AvailableJobs);
    }
    ShowUnlocked();
}

void Job2::DebugUnlock()
{
    if (!VantrelIntegration::IsTestDevice())
        return;
    // Set again so that Unlock does not return early, even for an open job.
    locked = true;
    Unlock();
}

UpdateType Job2::PerformUpdate(float dt)
{
    if (!IsActive)
        return UpdateType::None;

    // Gilding speeds up the clock: with a multiplier of 5, a frame of 0.2 seconds counts as 1.
    const JobOutcome outcome = WorkJob(States, {Level, experience, currentTime}, Gilded ? dt * GildedMultiplier() : dt);
    experience = outcome.Progress.Experience;
    currentTime = outcome.Progress.CurrentTime;
    if (!outcome.CompletedCycle)
        return UpdateType::None;

    Collect(outcome.Pay);
    // Level still holds the old value here, and PromoteTo needs it to walk the rungs between.
    if (outcome.Progress.Level != Level)
        PromoteTo(outcome.Progress.Level);
    BurstCoins();
    GameState::UpdateAchievements = true;
    return UpdateType::Money;
}

void Job2::Collect(double pay)
{
    // The marker is replaced by 0 before the pay is added, or a first pay of 50 would leave a
    // total of 49.
    if (GameState::TotalIncome.Value() == NeverEarned)
    {
        GameState::TotalIncome.Set(0);
        OnFirstIncome.Invoke();
    }
    PlayerResources::EarnCash(pay);
    GameState::TotalIncome.Set(GameState::TotalIncome.Value() + pay);
}

void Job2::PromoteTo(int level)
{
    // Every rung on the way must find its blocks. The job keeps what it has earned, but stops if one does not.
    bool hasBlocks = true;
    int held = State().TimeBlocks;
    // Only a rung whose blocks differ from those of the rung before asks for time: with 2, 2, 3
    // the second rung asks for nothing and the third for 3.
    for (int rung = Level + 1; rung <= level && hasBlocks; ++rung)
        if (const int needed = States[rung].TimeBlocks; needed != std::exchange(held, needed))
            hasBlocks = FreeTime::AllocateJobTime(needed, *Data);

    // Set before DisableJob, which saves the state and must save the new level.
    Level = level;
    UpdateInfo();
    if (!hasBlocks)
        DisableJob();
}

bool Job2::HasEnoughFreeTime() const
{
    return FreeTime::Free() >= State().TimeBlocks;
}

void Job2::EnableJob()
{
    if (IsActive)
        return;
    // The result is not looked at, so callers check HasEnoughFreeTime first.
    FreeTime::AllocateJobTime(State().TimeBlocks, *Data);
    IsActive = true;
    GameState::RegisterUpdate(this);
    Viewer().ActiveJob.Set(this);
    ShowRunning();
    StoreState();
}

void Job2::DisableJob()
{
    if (!IsActive)
        return;
    FreeTime::FreeJobTime(*Data);
    // Cleared before FirstRunningJob is asked, or this job could be chosen to follow itself in the
    // viewer.
    IsActive = false;
    GameState::UnregisterUpdate(this);
    if (Viewer().ActiveJob.Value() == this)
        Viewer().ActiveJob.Set(FirstRunningJob());
    ShowStopped();
    StoreState();
}

void Job2::OnJobClicked()
{
    Viewer().LastToggledJob = this;
    Audio::Current()->PlayOnce(AudioFile::HoverSelect);
    if (IsActive)
        DisableJob();
    else if (HasEnoughFreeTime())
        EnableJob();
    else
        TimePurchase::Offer(State().TimeBlocks - FreeTime::Free());
    GameState::QueueSave();
}

void Job2::AddMultiplier()
{
    AddMultiplierSilent();
    Activity::Celebrate(GetNode());
}

void Job2::AddMultiplierSilent()
{
    Gilded = true;
    StoreState();
    ShowGilding();
    // The viewer's diamond is set in ShowJob, which listens to ActiveJob, so the same job is sent
    // through once more.
    if (Viewer().ActiveJob.Value() == this)
        Viewer().ActiveJob.Force(this);
}

void Job2::Reset()
{
    IsActive = false;
    Level = 0;
    experience = 0;
    currentTime = 0;
    // Locked first, so that a job whose requirements are still met goes through Unlock again and
    // its row is redrawn. Gilded is left alone.
    locked = true;
    CheckLock();
    ClearCountdown();
}

} // namespace heartwick
