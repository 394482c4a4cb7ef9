/*
 * Decides whether an achievement tier is saved as earned, whether it is deserved now, and how far
 * the player has come. Check picks a test by the tier's requirement, and the tests read live state
 * from the hobbies, jobs, girls and running totals. Complete looks only at the save, so the two
 * can disagree until the tier is recorded. The Totals table serves both Check, which searches it
 * by id, and CurrentValue, which searches it by name.
 */
#include "progression/achievements/Achievement.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

using Type = AchievementModel::AchievementType;

// A running total, with its id and its name in the resource table.
struct Total
{
    // Matches the Target of a SoftCurrency tier, which the model finds in the resource table by
    // the category's name.
    short ResourceId;
    std::string_view Name;
    // A plain function pointer, so the readers in the table must be lambdas without captures.
    double (*Read)();
};

constexpr Total Totals[] = {
    {1, "Money", [] { return PlayerResources::Cash(); }},
    {15, "Lifetime Earnings", [] { return GameState::TotalIncome.Value(); }},
    {16, "TotalDates", [] { return static_cast<double>(GameState::DateCount); }},
    {17, "TotalGifts", [] { return static_cast<double>(GameState::GiftCount); }},
    {18, "TotalTime", [] { return static_cast<double>(GameState::TotalTime); }},
    {19, "TotalHearts", [] { return static_cast<double>(GameState::HeartCount.Value()); }},
};

bool CheckTotal(const AchievementModel& tier)
{
    // A resource that is not in the table can't be measured, and its tiers are never met.
    const Total* total = std::ranges::find(Totals, tier.Target, &Total::ResourceId);
    return total != std::end(Totals) && total->Read() >= tier.Value;
}

bool CheckSpecial(const AchievementModel& tier)
{
    if (tier.Category == AchievementModel::TotalBoys)
        return Girls::TotalUnlockedGirlCount() >= tier.Value;
    // Here Value is the id of an event and no amount, so it is narrowed to an int and looked up.
    if (tier.Category == AchievementModel::Participation)
        return VantrelInventory::ParticipatedIn(SaturateCast<int>(tier.Value));
    const auto reached = [&](short id) { return HobbyPanel::GetHobbyLevel(id) >= tier.Value; };
    return tier.Category == AchievementModel::AllHobbies && std::ranges::all_of(Universe::Hobbies().Keys(), reached);
}

bool CheckHobby(const AchievementModel& tier)
{
    const Ref<Hobby2> hobby = HobbyPanel::FindHobby(tier.Target);
    return hobby && !hobby->Locked() && hobby->Level.Value() >= tier.Value;
}

// Job levels are stored from 0 and asked for from 1: an unlocked job at level 0 meets the value 1.
// Hobby levels are compared as they are.
bool CheckJob(const AchievementModel& tier)
{
    const Ref<Job2> job = JobPanel::FindJob(tier.Target);
    return job && !job->Locked() && job->Level + 1 >= tier.Value;
}

bool CheckBoy(const AchievementModel& tier)
{
    // A value of 0 asks just for the character himself; his love is not looked at.
    return Girls::IsUnlocked(tier.Target) &&
           (tier.Value == 0 || Girl::GetLove(GirlNameOfId(tier.Target)) >= tier.Value);
}

} // namespace

// Empty for the other requirements, and also while the job or hobby can't be found.
std::string Achievement::SpriteName() const
{
    if (Data->Requirement == Type::HobbyLevel)
        if (const Ref<Hobby2> hobby = HobbyPanel::FindHobby(Data->Target))
            return hobby->Data->SpriteKey;
    if (Data->Requirement == Type::JobLevel)
        if (const Ref<Job2> job = JobPanel::FindJob(Data->Target))
            return job->Data->SpriteKey;
    return {};
}

// Built from the first tier's id, so that all tiers of a category share one integer. Changing it
// would lose the saved achievements.
std::string Achievement::SaveKey() const
{
    return "ACH" + std::to_string(SaveID);
}

bool Achievement::Complete() const
{
    // The tier's position picks its bit, so reordering or inserting tiers would change the meaning
    // of existing saves.
    return (PlayerPrefs::GetInt(SaveKey()) & Bit32(Index)) != 0;
}

bool Achievement::Check() const
{
    switch (Data->Requirement)
    {
    case Type::SoftCurrency:
        return CheckTotal(*Data);
    case Type::Special:
        return CheckSpecial(*Data);
    case Type::HobbyLevel:
        return CheckHobby(*Data);
    case Type::JobLevel:
        return CheckJob(*Data);
    case Type::BoyLevel:
        return CheckBoy(*Data);
    case Type::DateDLC:
        // Only the date scene awards these.
        break;
    }
    return false;
}

std::optional<double> Achievement::CurrentValue() const
{
    if (const Total* total = std::ranges::find(Totals, Data->Category, &Total::Name); total != std::end(Totals))
        return total->Read();
    if (Data->Category == AchievementModel::TotalBoys)
        return Girls::TotalUnlockedGirlCount();
    // These two tiers count the plays of the date scene.
    if (Data->Category == AchievementModel::RevuvDate && (Index == 1 || Index == 2))
        return PlayerPrefs::GetInt("ach.sta.revuv.dc");
    // The page shows no progress bar for a tier without a value.
    return std::nullopt;
}

std::optional<int> Achievement::ComesWithBoy() const
{
    // The job stores a number one below the character's id: an UnlockDLC of 7 means boy 8, and 0
    // means that none is needed.
    if (Data->Requirement == Type::JobLevel)
        if (const JobModel* job = Universe::Jobs().Find(Data->Target); job && job->UnlockDLC > 0)
            return job->UnlockDLC + 1;
    // Core characters come with the game, so their tiers name nobody.
    if (Data->Requirement == Type::BoyLevel)
        if (const BoyModel* boy = Universe::Boys().Find(Data->Target); boy && boy->GirlType != GirlType::Core)
            return boy->Id;
    return std::nullopt;
}

} // namespace heartwick
