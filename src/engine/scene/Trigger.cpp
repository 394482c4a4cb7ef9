/*
 * Runs the actions bound to an event, then its listeners. Bind refuses unknown action names, which
 * is why the later lookups use FindAction's result unchecked. Targets are searched for at each
 * call rather than stored, so they follow changes in the tree.
 */
#include "engine/scene/Trigger.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace engine
{

namespace
{

Component* FindOn(const Node& node, const Registry::ActionType& action)
{
    for (const auto& component : node.OwnedComponents())
        if (action.Accepts(*component))
            return component.get();
    return nullptr;
}

Component* FindBelow(const Node& node, const Registry::ActionType& action)
{
    Component* found = FindOn(node, action);
    for (auto child = node.OwnedChildren().begin(); !found && child != node.OwnedChildren().end(); ++child)
        found = FindBelow(**child, action);
    return found;
}

// A written path is binding: if that node lacks the component, nothing else is tried. Without one
// the nearest match wins, from the origin up through its parents, then depth first through the
// whole tree, inactive nodes included.
Component* FindTarget(const Binding& binding, const Registry::ActionType& action, Node& origin)
{
    if (!binding.TargetPath.empty())
    {
        const Ref<Node> target = origin.Find(binding.TargetPath);
        return target ? FindOn(*target, action) : nullptr;
    }
    for (Ref<Node> node = origin; node; node = node->Parent())
        if (Component* found = FindOn(*node, action))
            return found;
    return FindBelow(Scene::Top(), action);
}

} // namespace

void Trigger::Invoke() const
{
    // Copies, since an action may destroy this trigger's component or bind it anew.
    const Ref<Node> origin = node;
    const Event<> listeners = *this;
    for (const Binding& binding : std::vector(bindings))
    {
        // Once an action has destroyed the node, the remaining actions are dropped, but the
        // listeners still run.
        if (!origin)
            break;
        const Registry::ActionType& action = *Registry::Instance().FindAction(binding.Action);
        Component* target = action.Accepts ? FindTarget(binding, action, *origin) : nullptr;
        if (action.Accepts && !target)
            throw std::runtime_error(fmt::format("Nothing in the scene can do {}", binding.Action));
        action.Run(target, *origin, binding.Argument);
    }
    listeners.Invoke();
}

bool Trigger::HasBindings() const
{
    return node && std::ranges::any_of(bindings, [this](const Binding& binding) {
               const Registry::ActionType& action = *Registry::Instance().FindAction(binding.Action);
               return !action.Accepts || FindTarget(binding, action, *node);
           });
}

void Trigger::Bind(Node& origin, std::vector<Binding> actions)
{
    // All names are checked before anything is stored, so a throw leaves the earlier bindings as
    // they were.
    for (const Binding& binding : actions)
        if (!Registry::Instance().FindAction(binding.Action))
            throw std::invalid_argument(fmt::format("there is no action \"{}\"", binding.Action));
    node = origin;
    bindings = std::move(actions);
}

} // namespace engine
