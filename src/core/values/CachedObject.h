#pragma once

#include "core/values/ReactiveProperty.h"

namespace heartwick
{

// A component that is looked up by path when first needed, and again only after it was destroyed.
template <class T>
class CachedObject
{
public:
    CachedObject() = default;
    CachedObject(Node& parentNode, std::string childPath) : parent(parentNode), path(std::move(childPath)) {}
    explicit CachedObject(Ref<T> resolved) : object(std::move(resolved)) {}

    Ref<T> Object()
    {
        if (!object && parent)
            object = parent->Find<T>(path);
        return object;
    }

private:
    Ref<T> object;
    Ref<Node> parent;
    std::string path;
};

// A label that is formatted only when the value that it shows changes.
template <class T>
class CachedTextObject
{
public:
    CachedTextObject(Node& parent, std::string path, T initialValue)
        : cachedObject(parent, std::move(path)), cachedValue(std::move(initialValue))
    {
    }

    void SetValue(const T& value)
    {
        if (IsSameValue(cachedValue, value))
            return;
        cachedValue = value;
        if (const Ref<Label> label = cachedObject.Object())
            label->SetText(fmt::format("{}", value));
    }

private:
    CachedObject<Label> cachedObject;
    T cachedValue;
};

} // namespace heartwick
