/*
 * Answers two requests of the telemetry: one for the player's state as JSON, the other for whether
 * the first report must wait until the current event has loaded.
 */
#include "services/telemetry/PlayerStateReports.h"

#include "content/backend/RecordJson.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/hub/GameState.h"
#include "progression/events/TaskManager.h"
#include "services/telemetry/PlayerStateEventPayload.h"

namespace heartwick
{
namespace
{

std::string CollectPlayerState()
{
    return Wire::ToJson(PlayerStateEventPayload::Collect());
}

// The first snapshot waits for the current event, so that it reports it.
bool AwaitCurrentEvent(AnalyticsManager& manager)
{
    const Ref<TaskManager> tasks = TaskManager::Current();
    // Without a task manager nothing would ever call back, and with an event present there is
    // nothing left to wait for.
    if (!tasks || tasks->CurrentEvent())
        return false;
    tasks->OnCurrentEventLoaded.AddListener(&manager, [&manager] {
        // The listener removes itself, so that a later event load does not send the first report
        // again.
        TaskManager::Current()->OnCurrentEventLoaded.RemoveListeners(&manager);
        AnalyticsManager::TrackPlayerState();
    });
    return true;
}

} // namespace

void HandPlayerStateToTelemetry()
{
    AnalyticsManager::CollectPlayerState.Answer(&CollectPlayerState);
    AnalyticsManager::AwaitCurrentEvent.Answer(&AwaitCurrentEvent);
}

} // namespace heartwick
