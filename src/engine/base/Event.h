#pragma once

#include "engine/base/Callback.h"

#include <array>
#include <cstring>
#include <vector>

namespace engine
{

// Tells one method or function from another. Every lambda has the same, empty identity.
using OperationId = std::array<char, 2 * sizeof(void*)>;

template <class F>
OperationId IdentifyOperation(const F& operation)
{
    OperationId id{};
    if constexpr (std::is_pointer_v<F> || std::is_member_function_pointer_v<F>)
        std::memcpy(id.data(), &operation, sizeof operation);
    return id;
}

// An ordered list of listeners, each known by its owner and operation and dropped with its owner. A notification
// walks the list as it was when it began, so listeners may subscribe, unsubscribe and notify again.
template <class... Args>
class Event
{
public:
    // The operation is a lambda, a method of the owner, or (with `Static`) a function.
    template <class Owner, class F>
    void AddListener(Owner* owner, F operation)
    {
        Add({Callback<Args...>(owner, operation), IdentifyOperation(operation)});
    }

    // Removes the latest subscription of a method or function.
    template <class F>
    void RemoveListener(const Object* owner, F operation)
    {
        static_assert(!std::is_class_v<F>, "A lambda has no identity: use RemoveListeners(owner)");
        Remove(owner, IdentifyOperation(operation));
    }

    void RemoveListeners(const Object* owner)
    {
        List kept = Living();
        std::erase_if(kept, [owner](const Listener& listener) { return listener.Call.IsOwnedBy(owner); });
        Replace(std::move(kept));
    }

    void RemoveAllListeners() { listeners.reset(); }

    void Invoke(Args... args) const
    {
        if (const auto snapshot = listeners)
            for (const Listener& listener : *snapshot)
                listener.Call(args...);
    }

private:
    struct Listener
    {
        Callback<Args...> Call;
        OperationId Operation;
    };
    using List = std::vector<Listener>;

    List Living() const
    {
        List living;
        if (listeners)
            for (const Listener& listener : *listeners)
                if (listener.Call)
                    living.push_back(listener);
        return living;
    }

    void Add(Listener listener)
    {
        List list = Living();
        list.push_back(std::move(listener));
        Replace(std::move(list));
    }

    void Remove(const Object* owner, const OperationId& operation)
    {
        List list = Living();
        for (auto it = list.end(); it != list.begin();)
            if (--it; it->Operation == operation && it->Call.IsOwnedBy(owner))
            {
                list.erase(it);
                break;
            }
        Replace(std::move(list));
    }

    void Replace(List list) { listeners = std::make_shared<const List>(std::move(list)); }

    std::shared_ptr<const List> listeners;
};

extern template class Event<>;
extern template class Event<bool>;
extern template class Event<int>;

} // namespace engine
