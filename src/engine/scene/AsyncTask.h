#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

struct RunningTask;

// A coroutine that is stepped over frames. It does nothing until it is given to `Component::StartTask` or awaited by
// another task. Take arguments by value, and write no coroutine lambda with captures.
class [[nodiscard]] AsyncTask
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the awaiting task, if there is one.
    struct Finish
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        RunningTask* Running = nullptr;
        std::coroutine_handle<> Awaiter;
        std::exception_ptr Failure;

        AsyncTask get_return_object() { return AsyncTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    AsyncTask(AsyncTask&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~AsyncTask();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle awaiter) const;
    void await_resume() const;

private:
    friend struct RunningTask;
    explicit AsyncTask(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

// Names a started task. Dropping the handle leaves the task running.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> running) : task(std::move(running)) {}

    bool IsRunning() const;
    // The task's locals are destroyed, as they are whenever a task ends early, so a guard object can tidy up.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task;
};

// The base of what a task can wait for.
struct Suspension
{
    bool await_ready() const { return false; }
    void await_resume() const {}
};

// Goes on after the next frame's `Update` calls.
struct NextFrame : Suspension
{
    void await_suspend(AsyncTask::Handle task) const;
};

// Goes on after this frame's layout and drawing.
struct EndOfFrame : Suspension
{
    void await_suspend(AsyncTask::Handle task) const;
};

// Waits in scaled frame time.
struct Seconds : Suspension
{
    explicit Seconds(double length) : Length(length) {}
    void await_suspend(AsyncTask::Handle task) const;
    double Length;
};

// Waits in unscaled frame time.
struct RealSeconds : Suspension
{
    explicit RealSeconds(double length) : Length(length) {}
    void await_suspend(AsyncTask::Handle task) const;
    double Length;
};

// Tests a condition now and then once a frame: `co_await Until([&] { return request.IsDone(); });`.
// Capture by reference only: GCC 12 destroys a lambda's copies twice inside a `co_await` expression.
AsyncTask Until(std::function<bool()> condition);

} // namespace engine
