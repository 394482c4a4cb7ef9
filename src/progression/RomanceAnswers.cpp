#include "progression/RomanceAnswers.h"

#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/goals/Goals.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "romance/ProgressRequests.h"

namespace heartwick
{
namespace
{

std::optional<int> HobbyLevel(int id)
{
    if (const Ref<Hobby2> hobby = HobbyPanel::FindHobby(id))
        return hobby->Level.Value();
    return std::nullopt;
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
    ProgressRequests::EventWon.Answer(&TaskManager::IsCompletedEventSet);
    ProgressRequests::EarliestEquivalentEvent.Answer(&TaskManager::GetEarliestEquivalentEvent);
    ProgressRequests::AwardPinups.Answer(&TaskManager::AutoAwardPinups);
    ProgressRequests::RewardIcon.Answer(&RewardIcon);
    ProgressRequests::CountAchievements.Answer(&CountAchievements);
}

} // namespace heartwick
