#pragma once

#include "core/values/ReactiveProperty.h"

namespace heartwick
{

// The list of every living queued value, in order of creation.
class ReactiveQueue
{
public:
    // Delivers the pending changes. The hub calls it once a frame, after every `Update`.
    static void ProcessQueue();

protected:
    ReactiveQueue();
    ~ReactiveQueue();
    virtual void Invoke() = 0;

    bool dirty = false;
};

// A value that may change many times in a frame, and tells its listeners once, with the last one.
template <class T>
class QueuedReactiveProperty final : public Observable<T>, private ReactiveQueue
{
public:
    explicit QueuedReactiveProperty(T initialValue = T{}) : Observable<T>(std::move(initialValue)) {}

    void Set(T next)
    {
        if (IsSameValue(this->value, next))
            return;
        this->value = std::move(next);
        dirty = true;
    }

private:
    void Invoke() override { this->Notify(); }
};

} // namespace heartwick
