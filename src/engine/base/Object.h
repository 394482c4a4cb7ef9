#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine
{

// Anything that can be referred to weakly or can own a listener: nodes, components and plain game objects.
class Object
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive = false; }

    bool IsAlive() const { return *alive; }
    std::shared_ptr<const bool> Lifeline() const { return alive; }

protected:
    // Makes every Ref test false, though the memory may stay until the frame ends.
    void MarkDestroyed() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle that tests false once its target is destroyed. Using an empty one throws, which ends the running
// callback with a logged error.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), alive(object ? object->Lifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.Pointer())
    {
    }

    // For use within one call only; never store it.
    T* Pointer() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Pointer() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!alive || !*alive)
            ThrowEmptyRef();
        return *target;
    }

    bool operator==(const Ref& other) const { return Pointer() == other.Pointer(); }
    bool operator==(const T* other) const { return Pointer() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace engine
