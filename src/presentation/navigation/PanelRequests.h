#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// What the bottom bar's panels ask of the jobs' and hobbies' side of the game, which lies above them, as a tab opens.
// The answers come once the game has registered them (progression/PanelAnswers.cpp); until then a request does
// nothing.
struct PanelRequests
{
    // The event's tasks step aside for another panel, or open their own.
    static inline Event<> HideEventTasks;
    static inline Event<> OpenEventTasks;
    // The stats panel, this node, shows the player's skills as they stand.
    static inline Event<Node&> ShowSkills;
    // The achievements are brought up to date, every one of them.
    static inline Event<> ShowAchievements;
};

} // namespace heartwick
