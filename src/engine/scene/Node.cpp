/*
 * Keeps the tree of nodes and their components consistent while nodes are switched, moved,
 * searched and removed. A parent owns its children and each child points back at it, so a move
 * takes the node out with Detach, stores the owning pointer elsewhere and then sets the new
 * parent. Whether a node is active in the hierarchy is cached, and a change settles the flags of
 * the subtree before a component is told of it. Ending nodes and components is left to the World.
 */
#include "engine/scene/Node.h"

#include "engine/base/Strings.h"
#include "engine/render/Visual.h"
#include "engine/scene/World.h"

namespace engine
{

Node::~Node() = default;

std::string Node::Path() const
{
    // Parent() is empty just below the parentless top node, so that node's name stays out of the
    // path.
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) == active)
        return;
    InvalidateLayout();
    RefreshActivity();
}

void Node::RefreshActivity()
{
    // Callbacks may change the tree, so components are gathered first and synced after the walk,
    // when the flags are final.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected)
        component->SyncWithNode();
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected)
{
    const bool active = activeSelf && !dying && parent && parent->activeInHierarchy;
    // A descendant depends on this node only through this flag, so an unchanged flag ends the
    // descent. Switching a node on below an inactive parent stops here, with false before and
    // after.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->UpdateActiveFlags(affected);
}

Ref<Node> Node::Parent() const
{
    return parent && parent->parent ? parent : nullptr;
}

Node& Node::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    return *children[index];
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> copy;
    for (const auto& child : children)
        copy.emplace_back(*child);
    return copy;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    // With four children an index of 9 becomes 3; three are left after Detach, so begin() + 3 is
    // the end of the list.
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex())
        return;
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    owner.children.insert(owner.children.begin() + index, std::move(self));
    parent = &owner;
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetParent(Node& newParent, bool keepWorldPosition)
{
    if (dying || newParent.dying)
        return;
    if (newParent.IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" can't be moved below itself", Path()));

    // Both values depend on the old parent and must be read before Detach. Scale and rotation keep
    // their local values, so the node may still look different below a scaled parent.
    const Vec2 worldPosition = WorldPosition();
    const Vec2 size = Size();
    std::unique_ptr<Node> self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    if (keepWorldPosition)
    {
        SetSize(size);
        SetWorldPosition(worldPosition);
    }
    OnResized();
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach()
{
    OnLookChanged();
    World::Instance().OnRunningChanged();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->InvalidateLayout();
    return self;
}

Node* Node::Step(std::string_view step) const
{
    // Literal names win over the special forms, and the first of several equal siblings is taken.
    for (const auto& child : children)
        if (child->name == step)
            return child.get();
    // An empty step stays put, so "a//b" finds the same as "a/b".
    if (step == "." || step.empty())
        return const_cast<Node*>(this);
    if (step == "..")
        return parent;
    if (step.starts_with('^'))
    {
        // The walk starts here, so the node itself can match.
        Node* ancestor = const_cast<Node*>(this);
        while (ancestor && ancestor->name != step.substr(1))
            ancestor = ancestor->parent;
        return ancestor;
    }
    if (step.starts_with('[') && step.ends_with(']'))
    {
        // Text that is no number becomes -1 and fails the range check.
        const int index = ParseNumber<int>(step.substr(1, step.size() - 2)).value_or(-1);
        return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
    }
    return nullptr;
}

Ref<Node> Node::Find(std::string_view path) const
{
    const Node* node = this;
    if (path.starts_with('/'))
        while (node->parent && node->parent->parent)
            node = node->parent;
    // From Canvas/Popups/More, "/Popups" climbs to Canvas, takes the empty step before the slash
    // as Canvas, and leaves "Popups" for the final Step. A step that finds nothing ends the loop
    // with null.
    for (std::size_t end; node && (end = path.find('/')) != path.npos; path.remove_prefix(end + 1))
        node = node->Step(path.substr(0, end));
    return node ? node->Step(path) : nullptr;
}

Node& Node::At(std::string_view path) const
{
    if (Node* found = Find(path).Pointer())
        return *found;
    throw std::out_of_range(fmt::format("\"{}\" has no \"{}\"", Path(), path));
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw std::out_of_range(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

Component* Node::FindComponent(Predicate matches) const
{
    for (const auto& component : components)
        if (matches(component.get()))
            return component.get();
    return nullptr;
}

Component* Node::FindComponentInChildren(Predicate matches, bool includeInactive) const
{
    // The activity filter below applies to children, so the node the search starts from is looked
    // at even when it is switched off.
    if (Component* own = FindComponent(matches))
        return own;
    for (const auto& child : children)
        if (includeInactive || (child->activeSelf && !child->dying))
            if (Component* found = child->FindComponentInChildren(matches, includeInactive))
                return found;
    return nullptr;
}

void Node::CollectComponents(Predicate matches, bool includeInactive, std::vector<Component*>& found) const
{
    for (const auto& component : components)
        if (matches(component.get()))
            found.push_back(component.get());
    for (const auto& child : children)
        if (includeInactive || (child->activeSelf && !child->dying))
            child->CollectComponents(matches, includeInactive, found);
}

void Node::CollectSubtree(std::vector<Node*>& nodes)
{
    nodes.push_back(this);
    for (const auto& child : children)
        child->CollectSubtree(nodes);
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    if (auto* visual = dynamic_cast<Visual*>(&added))
        visuals.push_back(visual);
    InvalidateLayout();
    // On an inactive node the component waits for the RefreshActivity that turns the node on.
    if (activeInHierarchy)
        added.SyncWithNode();
    return added;
}

void Node::Detach(Component& component)
{
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    if (place == components.end())
        return;
    // The visuals list holds plain pointers, so the entry goes before ownership passes to the
    // World. For a component that is no Visual the cast gives null, which matches no entry.
    std::erase(visuals, dynamic_cast<Visual*>(&component));
    World::Instance().Bury(std::move(*place));
    components.erase(place);
}

Node& Node::CreateChild(std::string childName, bool active)
{
    Node& child = *children.emplace_back(std::unique_ptr<Node>(new Node(std::move(childName))));
    child.parent = this;
    child.activeSelf = active;
    // Set directly, since a new node has no components to notify.
    child.activeInHierarchy = active && activeInHierarchy;
    child.InvalidateLayout();
    return child;
}

void Node::Destroy()
{
    World::Instance().DestroyAtFrameEnd(*this);
}

void Node::DestroyNow()
{
    if (!dying)
        World::Instance().DestroyTogether({this});
}

} // namespace engine
