#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Makes a component on a node of its own that scene loads leave alone.
template <class T>
T& CreatePersistent(std::string nodeName)
{
    Node& node = Scene::CreateRoot(std::move(nodeName));
    Scene::KeepAcrossLoads(node);
    return node.Add<T>();
}
} // namespace heartwick
