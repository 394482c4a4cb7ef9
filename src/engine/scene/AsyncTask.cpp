/*
 * Links coroutines into a chain that shares one RunningTask, and records when the chain goes on.
 * Awaiting a task passes the record down and jumps into the task; its final suspend jumps back to
 * the awaiter, where await_resume rethrows what the task threw. The wait types only fill in the
 * record through Suspend.
 */
#include "engine/scene/AsyncTask.h"

#include "engine/scene/TaskScheduler.h"
#include "engine/time/Clock.h"

namespace engine
{

namespace
{

RunningTask& Suspend(AsyncTask::Handle task, TaskPhase phase)
{
    RunningTask& running = *task.promise().Running;
    running.Current = task;
    running.Phase = phase;
    // In frame 10, NextFrame and the timed waits get 11, while EndOfFrame gets 10.
    running.WakeFrame = Clock::FrameCount() + (phase == TaskPhase::AfterUpdate ? 1 : 0);
    return running;
}

} // namespace

AsyncTask::~AsyncTask()
{
    if (handle)
        handle.destroy();
}

std::coroutine_handle<> AsyncTask::Finish::await_suspend(Handle finished) const noexcept
{
    const promise_type& promise = finished.promise();
    // A stopped chain does not climb back into its awaiter; control returns to whoever resumed it.
    if (promise.Awaiter && !promise.Running->Stopped)
        return promise.Awaiter;
    return std::noop_coroutine();
}

std::coroutine_handle<> AsyncTask::await_suspend(Handle awaiter) const
{
    // Set before the child starts, since Suspend dereferences it.
    handle.promise().Running = awaiter.promise().Running;
    handle.promise().Awaiter = awaiter;
    return handle;
}

void AsyncTask::await_resume() const
{
    if (handle.promise().Failure)
        std::rethrow_exception(handle.promise().Failure);
}

bool TaskHandle::IsRunning() const
{
    const auto running = task.lock();
    return running && !running->HasEnded();
}

void TaskHandle::Stop() const
{
    if (IsRunning())
        task.lock()->Stop();
}

void NextFrame::await_suspend(AsyncTask::Handle task) const
{
    Suspend(task, TaskPhase::AfterUpdate);
}

void EndOfFrame::await_suspend(AsyncTask::Handle task) const
{
    Suspend(task, TaskPhase::EndOfFrame);
}

void Seconds::await_suspend(AsyncTask::Handle task) const
{
    Suspend(task, TaskPhase::AfterUpdate).WakeTime = Clock::Time() + Length;
}

void RealSeconds::await_suspend(AsyncTask::Handle task) const
{
    Suspend(task, TaskPhase::AfterUpdate).WakeUnscaledTime = Clock::UnscaledTime() + Length;
}

AsyncTask Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame{};
}

} // namespace engine
