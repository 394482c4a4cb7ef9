#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine
{

// The points of a frame at which tasks go on.
enum class TaskPhase
{
    AfterUpdate,
    EndOfFrame
};

// A started task, with the chain of tasks that it awaits.
struct RunningTask
{
    RunningTask(Component& owner, AsyncTask task);

    bool HasEnded() const { return Stopped || !Root; }
    void Step();
    void Stop();

    Component& Owner;
    std::optional<AsyncTask> Root;
    // The innermost coroutine, and what it waits for.
    std::coroutine_handle<> Current;
    TaskPhase Phase = TaskPhase::AfterUpdate;
    std::int64_t WakeFrame = 0;
    double WakeTime = 0;
    double WakeUnscaledTime = 0;
    bool Stepping = false;
    bool Stopped = false;
};

// Keeps the started tasks, and steps those that are due in the order in which they were started.
class TaskScheduler
{
public:
    TaskHandle Start(Component& owner, AsyncTask task);
    void StopAll(const Component& owner);
    void Run(TaskPhase phase);

private:
    std::vector<std::shared_ptr<RunningTask>> tasks;
};

} // namespace engine
