#pragma once

#include <string>

namespace engine
{

class Node;

// Names a file under "prefabs/" from which nodes are made at run time.
struct Prefab
{
    std::string Name;

    explicit operator bool() const { return !Name.empty(); }
    // Builds it at the end of `parent`. `Awake` and `OnEnable` have run when this returns; `Start` has not.
    Node& Instantiate(Node& parent) const;
};

} // namespace engine
