/*
 * Runs coroutines on behalf of components. Start takes a task to its first suspension at once; Run
 * then resumes those whose phase matches and whose frame and both times have come. Ended tasks
 * stay listed until Run finishes.
 */
#include "engine/scene/TaskScheduler.h"

#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace engine
{

RunningTask::RunningTask(Component& owner, AsyncTask task) : Owner(owner), Root(std::move(task)), Current(Root->handle)
{
    // The promise points back here, so a RunningTask must not move in memory.
    Root->handle.promise().Running = this;
}

void RunningTask::Step()
{
    Stepping = true;
    Current.resume();
    Stepping = false;

    if (Root->handle.done())
    {
        // Fetched under guard, so that an exception from the result is logged against the owner.
        RunGuarded(Owner, "a task", [this] { Root->await_resume(); });
        Stopped = true;
    }
    if (Stopped)
        Stop();
}

void RunningTask::Stop()
{
    Stopped = true;
    // A task that ends itself keeps its frame until it next suspends.
    if (!Stepping)
        Root.reset();
}

TaskHandle TaskScheduler::Start(Component& owner, AsyncTask task)
{
    const auto running = std::make_shared<RunningTask>(owner, std::move(task));
    tasks.push_back(running);
    running->Step();
    return TaskHandle(running);
}

void TaskScheduler::StopAll(const Component& owner)
{
    // By index: the destructors of a task's locals may start others.
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (!tasks[i]->HasEnded() && &tasks[i]->Owner == &owner)
            tasks[i]->Stop();
}

void TaskScheduler::Run(TaskPhase phase)
{
    // The count is fixed beforehand: a task started meanwhile has had its first step and waits for
    // the next Run.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
    {
        RunningTask& task = *tasks[i];
        if (!task.HasEnded() && task.Phase == phase && Clock::FrameCount() >= task.WakeFrame &&
            Clock::Time() >= task.WakeTime && Clock::UnscaledTime() >= task.WakeUnscaledTime)
            task.Step();
    }
    std::erase_if(tasks, [](const auto& task) { return task->HasEnded(); });
}

} // namespace engine
