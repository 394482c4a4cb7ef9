/*
 * Lets the navigation panels hide or open the event tasks and refresh the skills and achievements,
 * through handlers that do nothing when their target doesn't exist.
 */
#include "progression/PanelAnswers.h"

#include "core/hub/GameState.h"
#include "presentation/navigation/PanelRequests.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/profile/Skills.h"

namespace heartwick
{
namespace
{

// Deactivates the node of the task manager, and does not touch the tasks themselves.
void HideEventTasks()
{
    if (const auto tasks = TaskManager::Current())
        tasks->GetNode().SetActive(false);
}

void OpenEventTasks()
{
    if (const auto tasks = TaskManager::Current())
        tasks->OpenLTEPanel();
}

// Looks for the skills inside the panel that is passed in, unlike the other handlers, which go
// through a Current() instance.
void ShowSkills(Node& panel)
{
    if (const auto skills = panel.GetInChildren<Skills>(true))
        skills->UpdateStats();
}

void ShowAchievements()
{
    if (const auto achievements = Achievements::Current())
        achievements->UpdateAchievements(true);
}

} // namespace

void AnswerPanelRequests()
{
    PanelRequests::HideEventTasks.Answer(&HideEventTasks);
    PanelRequests::OpenEventTasks.Answer(&OpenEventTasks);
    PanelRequests::ShowSkills.Answer(&ShowSkills);
    PanelRequests::ShowAchievements.Answer(&ShowAchievements);
}

} // namespace heartwick
