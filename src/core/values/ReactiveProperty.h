#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Whether writing `next` over `current` changes nothing. Unlike `==`, it takes NaN for NaN.
template <class T>
bool IsSameValue(const T& current, const T& next)
{
    if constexpr (std::is_floating_point_v<T>)
        return current == next || (std::isnan(current) && std::isnan(next));
    else
        return current == next;
}

// A value with listeners. A listener is a lambda, a method of its owner or (with `Static`) a function.
template <class T>
class Observable
{
public:
    // Small values travel by copy, so that a listener's parameter can be `bool` and not `const bool&`.
    using Argument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return value; }

    // Also calls the listener at once, so a late subscriber still sees the state.
    template <class Owner, class F>
    void AddListener(Owner* owner, F operation)
    {
        valueChanged.AddListener(owner, operation);
        Callback<Argument>(owner, operation)(T(value));
    }

    template <class Owner, class F>
    void AddLateListener(Owner* owner, F operation)
    {
        valueChanged.AddListener(owner, operation);
    }

    template <class F>
    void RemoveListener(const Object* owner, F operation)
    {
        valueChanged.RemoveListener(owner, operation);
    }

    void RemoveListeners(const Object* owner) { valueChanged.RemoveListeners(owner); }
    void RemoveAllListeners() { valueChanged.RemoveAllListeners(); }

protected:
    explicit Observable(T initialValue) : value(std::move(initialValue)) {}
    ~Observable() = default;

    // Every listener gets the value as it was now, even if an earlier one writes another.
    void Notify() const { valueChanged.Invoke(T(value)); }

    T value;

private:
    Event<Argument> valueChanged;
};

// A value that tells its listeners as soon as it changes.
template <class T>
class ReactiveProperty : public Observable<T>
{
public:
    explicit ReactiveProperty(T initialValue = T{}) : Observable<T>(std::move(initialValue)) {}

    void Set(T next)
    {
        if (!IsSameValue(this->value, next))
            Force(std::move(next));
    }

    // Tells the listeners whether or not the value changed.
    void Force(T next)
    {
        this->value = std::move(next);
        this->Notify();
    }

    // A view that can be read and listened to, but not written.
    Observable<T>& ToReadOnlyReactiveProperty() { return *this; }
};

template <class T>
using ReadOnlyReactiveProperty = Observable<T>;

} // namespace heartwick
