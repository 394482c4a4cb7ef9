#pragma once

#include "core/Prelude.h"
#include "core/data/JobModel.h"
#include "core/hub/IUpdateable.h"
#include "engine/particles/ParticleSystem.h"
#include "progression/activities/ActivityIcon.h"
#include "progression/gilding/Gilding.h"
#include "progression/jobs/JobRules.h"

namespace heartwick
{

class JobAvatar;

// One job: a timer that holds time blocks and pays cash, and its row in the jobs list.
class Job2 : public Component, public IUpdateable
{
public:
    using JobState = JobLevel;

    // Every row that has started or loaded its state, running or not.
    static inline std::vector<Ref<Job2>> ActiveJobs;
    // One bit for each unlocked job.
    static inline int AvailableJobs = 0;
    // The first pay of a new game, which the guide waits for.
    static inline Event<> OnFirstIncome;

    static short GildedMultiplier() { return Gilding::Multiplier(); }
    // Marks the jobs' tab as holding something new, once the guide has shown the jobs.
    static void ShowJobsNotification();
    // Lets every row of the jobs list see whether its requirements are met now.
    static void CheckNewJobsUnlocked();
    static short GildingCost() { return Gilding::Cost(); }

    // Ties a new row to its table entry.
    void Init(const JobModel& job);

    std::int64_t Experience() const { return experience; }
    std::int64_t ExperienceToLevel() const { return State().ExperienceToNextLevel; }
    // What a promotion adds to the pay of a cycle and of a second; -1 at the last level.
    std::int64_t ExperiencePayout() const;
    float IncomeDiff() const;
    double IncomePerSecond() const;
    std::string Title() const;
    int MaxLevel() const { return static_cast<int>(States.size()) - 1; }
    bool AtLastLevel() const { return Level == MaxLevel(); }
    bool Locked() const { return locked; }

    // The unlock rule, whatever the row shows.
    bool IsUnlocked() const;
    void CheckLock();
    void Unlock();
    void Lock();
    void DebugUnlock();

    UpdateType PerformUpdate(float dt) override;
    bool HasEnoughFreeTime() const;
    void EnableJob();
    void DisableJob();
    // Starts or stops the job, or offers the time blocks that it lacks.
    void OnJobClicked();

    // Gilds the job, with or without a celebration. Neither charges anything.
    void AddMultiplier();
    void AddMultiplierSilent();

    std::string SaveName() const;
    void SaveCurrentTime() override;
    void StoreStateFast() const;
    void StoreState();
    void LoadState();
    void ClearState(bool keepGilding) const;
    // Leaves the time blocks and the frame loop to the hub's own reset.
    void Reset();

    void UpdateInfo();
    void UpdateRequirements();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    const JobModel* Data = nullptr;
    std::vector<JobState> States;
    int Level = 0;
    bool IsActive = false;
    bool Gilded = false;
    SpritePtr JobSprite1, JobSprite2;

    Prefab RequirementPrefab;
    SpritePtr PlayIcon, PauseIcon;

private:
    const JobState& State() const { return States[Level]; }
    std::string Key(std::string_view field) const;
    static JobAvatar& Viewer();
    void LoadStates();
    void JoinActiveJobs();
    bool IsSkillMet(std::size_t pair) const;
    void Collect(double pay);
    void PromoteTo(int level);

    void FindChildren();
    bool AsksForSkills() const;
    void BuildRequirementRows();
    std::string RequirementText(std::size_t pair) const;
    void TranslateRow();
    void ShowUnlocked();
    void ShowRunning();
    void ShowStopped();
    void ShowGilding();
    void ShowProgress();
    void EnableStripe();
    void DisableStripe();
    void ShowCountdown(float seconds);
    void ClearCountdown();
    void BurstCoins();

    // The hobby behind each of the skills that unlock the job.
    std::vector<short> requiredHobbies;
    std::int64_t experience = 0;
    float currentTime = 0;
    bool locked = true;
    bool playedUnlockParticles = false;

    Ref<Image> progressImage, progressBar;
    Ref<Label> jobTitle, moneyText, timeText, remainingText;
    Ref<ParticleSystem> particles;
    Ref<Node> requirementList;
    std::vector<Ref<Node>> jobRequirements;
    ActivityIcon icon;
    bool striped = false;
    float timeSinceParticles = 0;
    // The whole seconds that the countdown shows, or -1.
    std::int64_t lastRemaining = -1;
};

} // namespace heartwick
