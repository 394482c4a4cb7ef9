#pragma once

#include <mutex>
#include <vector>

namespace heartwick
{

// Events that any thread may add and the main thread takes, all at once, in the order they came. The lock is held
// only to add one or to take them, never while they are sent.
template <class T>
class EventQueue
{
public:
    void Push(T event)
    {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    std::vector<T> TakeAll()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }

private:
    std::mutex mutex;
    std::vector<T> events;
};

} // namespace heartwick
