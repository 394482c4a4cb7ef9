/*
 * Connects the back-end's requests to the platform achievements and to the record of completed
 * events.
 */
#include "progression/BackEndAnswers.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"

namespace heartwick
{
namespace
{

bool answeringBackEnd = false;

void ForgetCompletedEvents()
{
    // Cleared before the comparison, which so starts from an empty record. Without a current game
    // state the comparison is left out.
    TaskManager::CompletedEvents.clear();
    if (GameState::currentState)
        TaskManager::Current()->CompareAgainstVantrel();
}

} // namespace

void AnswerBackEnd()
{
    // Tests and sets the flag in one step, so a second call adds no second listener.
    if (std::exchange(answeringBackEnd, true))
        return;
    VantrelClient::StartPlatformAchievements.Answer(&Achievements::StartPlatformAchievements);
    VantrelIntegration::OnEventsForgotten.AddListener(Static, &ForgetCompletedEvents);
}

} // namespace heartwick
