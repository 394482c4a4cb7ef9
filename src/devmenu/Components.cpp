/*
 * Registers the developer menu's components by name, gives the canvas controller its named
 * actions, and finally connects the menu to the game.
 */
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"
#include "devmenu/DebugButton.h"
#include "devmenu/DebugCanvasController.h"
#include "devmenu/DebugInitController.h"
#include "devmenu/DevelopmentBuildOnly.h"
#include "devmenu/FramerateCounter.h"
#include "engine/scene/Registry.h"

namespace heartwick
{

void RegisterDevmenu(Registry& registry)
{
    registry.Add<DebugInitController>("DebugInitController");
    // An action's text is independent of the method pointer beside it: renaming the method does
    // not change the name under which it is registered.
    registry.Add<DebugCanvasController>("DebugCanvasController")
        .Action("HideFeedbackPopup", &DebugCanvasController::HideFeedbackPopup)
        .Action("DisablePanel", &DebugCanvasController::DisablePanel)
        .Action("AddScheduledNotification", &DebugCanvasController::AddScheduledNotification)
        .Action("RemoveScheduledNotification", &DebugCanvasController::RemoveScheduledNotification)
        .Action("ScheduleDebugNotifications", &DebugCanvasController::ScheduleDebugNotifications)
        .Action("ShowNotificationsHelp", &DebugCanvasController::ShowNotificationsHelp);
    registry.Add<DebugButton>("DebugButton");
    registry.Add<FramerateCounter>("FramerateCounter");
    registry.Add<DevelopmentBuildOnly>("DevelopmentBuildOnly");
    // Called on the class, so listening starts with registration and needs no DebugInitController
    // instance.
    DebugInitController::ListenToGame();
}

} // namespace heartwick
