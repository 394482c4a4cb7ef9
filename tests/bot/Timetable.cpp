#include "bot/Timetable.h"

#include "bot/Hands.h"
#include "bot/Wants.h"
#include "core/economy/FreeTime.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/hobbies/HobbyRules.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

#include <algorithm>

namespace heartwick
{

namespace
{

// How much each reason for working or practising counts.
constexpr double ForALoveLevel = 1;
constexpr double ForANewCharacter = 4;
constexpr double ForANewJob = 2;
constexpr double ForItsOwnSake = 0.02;
// Nobody swaps two rows for a small gain.
constexpr double Reluctance = 1.5;

// A job or a hobby that could be running.
struct Pursuit
{
    Ref<Node> Row;
    bool IsJob = false;
    int Blocks = 0;
    bool Running = false;
    double Worth = 0;
    bool Chosen = false;
};

double SecondsToReach(const Hobby2& hobby, int level)
{
    const std::vector<double> times = HobbyLevelTimes(*hobby.Data);
    double seconds = 0;
    for (int step = hobby.Level.Value(); step < std::min(level, hobby.Data->MaxLevel); ++step)
        seconds += times[step];
    return seconds;
}

double SecondsToReach(const Job2& job, int level)
{
    double seconds = 0;
    for (int step = job.Level; step < std::min(level, job.MaxLevel()); ++step)
        seconds += job.States[step].TimeToComplete * static_cast<double>(job.States[step].ExperienceToNextLevel -
                                                                         (step == job.Level ? job.Experience() : 0));
    return seconds;
}

// Weighs up every pursuit for a stretch of game time.
class Appraisal
{
public:
    explicit Appraisal(double gameSeconds) : horizon(gameSeconds)
    {
        for (const Ref<Girl>& girl : UnlockedCharacters())
            WeighWants(*girl);
        for (const Ref<Girl>& girl : CoreCharacters())
            if (!Girls::IsUnlocked(girl->Data->Id) && girl->Data->UnlockHobby)
                WeighSkill(girl->Data->UnlockHobby->Id, girl->Data->HobbyLevel, ForANewCharacter);
        for (const auto& [id, job] : JobPanel::Jobs)
            WeighJob(*job, job->Level + 1, job->Locked() ? ForANewJob : ForItsOwnSake);
        for (const auto& [id, hobby] : HobbyPanel::Hobbies)
            WeighSkill(id, hobby->Level.Value() + 1, ForItsOwnSake);
        if (const Ref<Job2> job = BestPayingJob())
            worth[job->Data] = std::numeric_limits<double>::infinity();
    }

    // The best use of a time block first.
    std::vector<Pursuit> Pursuits()
    {
        std::vector<Pursuit> all;
        for (const auto& [id, job] : JobPanel::Jobs)
            if (!job->Locked())
                all.push_back(
                    {job->GetNode(), true, job->States[job->Level].TimeBlocks, job->IsActive, worth[job->Data]});
        for (const auto& [id, hobby] : HobbyPanel::Hobbies)
            if (!hobby->Locked() && !hobby->AtMaxLevel())
                all.push_back({hobby->GetNode(), false, hobby->Data->TimeBlocks, hobby->Enabled(), worth[hobby->Data]});
        std::ranges::stable_sort(all, std::greater{}, [](const Pursuit& pursuit) {
            return pursuit.Worth * (pursuit.Running ? Reluctance : 1) / pursuit.Blocks;
        });
        return all;
    }

private:
    void WeighWants(const Girl& girl)
    {
        for (const Want& want : WantsOf(girl))
            if (want.What == Want::Kind::Skill)
                WeighSkill(want.Id, want.Amount, ForALoveLevel);
            else if (want.What == Want::Kind::Job)
                WeighJob(*JobPanel::FindJob(want.Id), want.Amount, ForALoveLevel);
    }

    void WeighSkill(int id, int level, double weight)
    {
        if (const Ref<Hobby2> hobby = HobbyPanel::FindHobby(id); hobby && hobby->Level.Value() < level)
            worth[hobby->Data] += weight / std::max(horizon, SecondsToReach(*hobby, level));
    }

    void WeighJob(const Job2& job, int level, double weight)
    {
        if (job.Locked())
            for (std::size_t pair = 0; pair < job.Data->UnlockHobby.size(); ++pair)
                WeighSkill(HobbyIdOfSkill(job.Data->UnlockHobby[pair]), job.Data->UnlockLevel[pair], weight);
        else if (!job.AtLastLevel())
            worth[job.Data] += weight / std::max(horizon, SecondsToReach(job, level));
    }

    // Judged over a longer time, because a new job starts low and rises fast.
    Ref<Job2> BestPayingJob() const
    {
        constexpr double Foresight = 10;
        Ref<Job2> best;
        double bestPay = -1;
        for (const auto& [id, job] : JobPanel::Jobs)
        {
            const double pay =
                WorkJob(job->States, {job->Level, job->Experience(), 0}, ToFloat(horizon * Foresight)).Pay;
            if (!job->Locked() && pay > bestPay)
                std::tie(best, bestPay) = std::pair(job, pay);
        }
        return best;
    }

    double horizon;
    // By the row of its table.
    std::map<const void*, double> worth;
};

// Starts or stops those jobs, or those hobbies, that are not as chosen.
bool Switch(Hands& hands, const std::vector<Pursuit>& pursuits, bool jobs, bool on)
{
    return std::ranges::all_of(pursuits, [&](const Pursuit& pursuit) {
        if (pursuit.IsJob != jobs || pursuit.Chosen != on || pursuit.Running == on)
            return true;
        return (jobs ? hands.Open("Jobs", "JobsBTN") : hands.Open("Hobbies", "HobbyBTN")) && hands.Tap(*pursuit.Row);
    });
}

} // namespace

bool ArrangeTimetable(Hands& hands, double seconds, int keptFree)
{
    std::vector<Pursuit> pursuits = Appraisal(seconds * GameSpeed()).Pursuits();
    int blocks = FreeTime::Free() + FreeTime::JobTime() + FreeTime::HobbyTime() - keptFree;
    for (Pursuit& pursuit : pursuits)
    {
        pursuit.Chosen = pursuit.Blocks <= blocks;
        blocks -= pursuit.Chosen ? pursuit.Blocks : 0;
    }
    return Switch(hands, pursuits, true, false) && Switch(hands, pursuits, false, false) &&
           Switch(hands, pursuits, false, true) && Switch(hands, pursuits, true, true);
}

} // namespace heartwick
