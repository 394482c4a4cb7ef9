#include "progression/events/TaskManager.h"

namespace heartwick
{

// TODO(events): the event panel. Until then its tab stays hidden.
bool TaskManager::HasLTEPanel()
{
    return false;
}

void TaskManager::OpenLTEPanel() {}
void TaskManager::LoadEventInternal() {}
void TaskManager::ShowNextEventTimer(TimeSpan) {}

// TODO(events): claims and their rewards.
void TaskManager::Claim(int, bool, bool, bool) {}
void TaskManager::DebugClaim(int) {}

// TODO(events): daily tasks. Until then there are no task slots, and only the completed events need storing.
void TaskManager::Prestige() {}
void TaskManager::RefundTokens() {}
void TaskManager::AdSkipTask(int, int) {}

void TaskManager::StoreState()
{
    StoreCompletedEvent();
}

int TaskManager::GetTaskId(int) const
{
    return -1;
}

int TaskManager::GetClaimedEventTokens() const
{
    return 0;
}

bool TaskManager::IsDailyTaskCompleted() const
{
    return false;
}

} // namespace heartwick
