#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// By the canvas and not by the hub, so that it also works before the hub wakes and while the scene is taken down.
inline Ref<Node> OnCanvas(std::string_view path)
{
    const Ref<Node> canvas = Scene::Find("Canvas");
    return canvas ? canvas->Find(path) : nullptr;
}

// The scene has one component of each of these types. The reference dies with the scene, and is then looked up again.
template <class T>
Ref<T> TheOnly(std::string_view path)
{
    static Ref<T> cached;
    if (!cached)
        if (const Ref<Node> node = OnCanvas(path))
            cached = node->Get<T>();
    return cached;
}

} // namespace heartwick
