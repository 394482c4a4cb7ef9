/*
 * Links the game's events to the developer menu and builds that menu on demand. ListenToGame hooks
 * up the listeners; when a test device signs in, InitDebug puts the menu's prefab under "Popups".
 * Notes and schedules that arrive while there is no menu are dropped.
 */
#include "devmenu/DebugInitController.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "core/hub/GameState.h"
#include "core/values/DeveloperFeed.h"
#include "devmenu/DebugCanvasController.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{
namespace
{

void ShowNote(const DeveloperNote& note)
{
    DebugCanvasController::ShowTemporaryPopup(note.Title, note.Text, note.Seconds, note.Delay);
}

void ShowSchedule(const std::vector<ScheduledNotification>& notifications,
                  const std::vector<MobileNotificationType>& toCancel, std::string_view source)
{
    if (const Ref<DebugCanvasController> menu = DebugCanvasController::Current())
        menu->ShowScheduledNotifications(notifications, toCancel, source);
}

template <class... Args, class F>
void Subscribe(Event<Args...>& event, F listener)
{
    // Removing first leaves one subscription however often ListenToGame runs. This relies on the
    // listeners being plain functions, whose pointers are the same at each call.
    event.RemoveListener(Static, listener);
    event.AddListener(Static, listener);
}

} // namespace

void DebugInitController::ListenToGame()
{
    Subscribe(DeveloperFeed::Noted, &ShowNote);
    Subscribe(DeveloperFeed::ServerTimeSet, &DebugCanvasController::UpdateLteData);
    Subscribe(DeveloperFeed::TestDeviceSignedIn, &InitDebug);
    Subscribe(MobileNotificationsManager::ScheduleChosen, &ShowSchedule);
}

void DebugInitController::InitDebug()
{
    const Ref<GameState> state = GameState::currentState;
    if (!state || state->Find("Popups/Debug"))
        return;
    const Ref<DebugInitController> init = state->Find<DebugInitController>("Popups/Debug Init");
    if (!init || !init->debugPrefab)
        return Log::Error("The developer menu has no prefab");
    Node& menu = init->debugPrefab.Instantiate(state->At("Popups"));
    menu.SetAsLastSibling();
    // The guard at the top looks for this name, so a changed name would let a second menu in.
    menu.SetName("Debug");
}

} // namespace heartwick
