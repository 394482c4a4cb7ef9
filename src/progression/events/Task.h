#pragma once

#include "core/data/TaskData.h"

#include <cstdint>
#include <string>

namespace heartwick
{

// One slot of an event's daily tasks: which task it is, and how far the player has taken it.
struct Task
{
    // Null when the event names a task that the table lacks.
    const TaskData* Data = nullptr;
    bool Complete = false;
    // Ticks of the server's time at the start; 0 until it starts.
    std::int64_t DateStart = 0;
    bool Claimed = false;

    bool Started() const { return DateStart != 0; }
    bool Running() const { return Started() && !Complete && !Claimed; }
    std::string ToString() const
    {
        return fmt::format("Task {} is {}.", Data ? Data->Name : "", Complete ? "Complete" : "Incomplete");
    }
};

} // namespace heartwick
