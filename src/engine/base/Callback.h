#pragma once

#include "engine/base/Object.h"

#include <functional>

namespace engine
{

// Stands in for the owner of a listener or callback that lives as long as the process.
inline constexpr const Object* Static = nullptr;

// A function that names its owner and does nothing once the owner is gone:
// `{this, [this](int n) { ... }}`, `{this, &Shop::OnReply}`, `{Static, &Function}`, or `{}` for none.
template <class... Args>
class Callback
{
public:
    Callback() = default;
    template <std::invocable<Args...> F>
    Callback(const Object* owner, F function) : alive(owner ? owner->Lifeline() : nullptr), call(std::move(function))
    {
    }
    template <class Owner, class Base, class... Params>
    Callback(Owner* owner, void (Base::*method)(Params...))
        : alive(owner->Lifeline()), call([owner, method](Args... args) { (owner->*method)(args...); })
    {
    }

    // False when there is no function or its owner is gone.
    explicit operator bool() const { return call && (!alive || *alive); }
    bool IsOwnedBy(const Object* owner) const { return alive == (owner ? owner->Lifeline() : nullptr); }

    void operator()(Args... args) const
    {
        // The copy lets a callback replace or drop itself while it runs.
        if (*this)
            std::function<void(Args...)>{call}(args...);
    }

private:
    std::shared_ptr<const bool> alive;
    std::function<void(Args...)> call;
};

} // namespace engine
