#include "progression/RomanceAnswers.h"

#include "progression/events/TaskManager.h"
#include "romance/ProgressRequests.h"

namespace heartwick
{
namespace
{

bool answeringRomance = false;

} // namespace

void AnswerRomanceRequests()
{
    if (std::exchange(answeringRomance, true))
        return;
    ProgressRequests::EventWon = &TaskManager::IsCompletedEventSet;
    ProgressRequests::EarliestEquivalentEvent = &TaskManager::GetEarliestEquivalentEvent;
    ProgressRequests::AwardPinups.AddListener(Static, &TaskManager::AutoAwardPinups);
}

} // namespace heartwick
