#pragma once

#include "engine/base/Event.h"

#include <string>

namespace engine
{

class Node;

// One action named in a scene file: "Type.Action(argument)@path".
struct Binding
{
    std::string Action;
    std::string Argument;
    std::string TargetPath;
};

// An event that a scene file can bind actions to. Those run first, and removing listeners leaves them in place.
class Trigger : public Event<>
{
public:
    void Invoke() const;
    // Whether the scene file bound an action whose target still exists.
    bool HasBindings() const;

    void Bind(Node& origin, std::vector<Binding> actions);
    const std::vector<Binding>& Bindings() const { return bindings; }

private:
    Ref<Node> node;
    std::vector<Binding> bindings;
};

} // namespace engine
