#pragma once

#include "core/Prelude.h"
#include "core/values/Request.h"

namespace heartwick
{

// What the bottom bar's panels ask of the jobs' and hobbies' side of the game, which lies above them, as a tab opens.
// The answers come once the game has registered them (progression/PanelAnswers.cpp); one whose panel is not in the
// scene does nothing.
struct PanelRequests
{
    // The event's tasks step aside for another panel, or open their own.
    static inline Request<void()> HideEventTasks{"PanelRequests::HideEventTasks"};
    static inline Request<void()> OpenEventTasks{"PanelRequests::OpenEventTasks"};
    // The stats panel, this node, shows the player's skills as they stand.
    static inline Request<void(Node&)> ShowSkills{"PanelRequests::ShowSkills"};
    // The achievements are brought up to date, every one of them.
    static inline Request<void()> ShowAchievements{"PanelRequests::ShowAchievements"};
};

} // namespace heartwick
