/*
 * Clones a subtree in two passes. The first builds nodes and components and maps each original to
 * its copy; the second copies the described fields, which has to wait for the full map so that a
 * Ref to a later sibling is redirected too. Until it is hung below the new parent the copy is
 * inactive, so its components are synced only at the end, with their fields filled in.
 */
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine
{

namespace
{

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

void CopyTree(const Node& from, Node& to, CloneMap& copies, ComponentPairs& pairs)
{
    copies[&from] = &to;
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    to.SetScale(from.Scale());
    to.SetRotation(from.Rotation());

    for (const auto& owned : from.OwnedComponents())
    {
        Component& component = *owned;
        const Registry::ComponentType* type = Registry::Instance().FindComponent(typeid(component));
        if (!type)
            throw std::logic_error(TypeName(typeid(component)) + " is not registered, so it can't be cloned");
        Component& copy = to.Attach(type->Create());
        copy.SetEnabled(component.IsEnabled());
        copies[&component] = &copy;
        pairs.emplace_back(&component, &copy);
    }
    for (const auto& child : from.OwnedChildren())
        CopyTree(*child, to.CreateChild(child->Name(), child->ActiveSelf()), copies, pairs);
}

void CopyFields(Component& from, Component& to, const CloneMap& copies)
{
    Fields source, target;
    from.Describe(source);
    to.Describe(target);
    // Both sides describe the same component type, so equal indexes mean the same field.
    for (std::size_t i = 0; i < source.All().size(); ++i)
        source.All()[i].Copy(source.All()[i].Value, target.All().at(i).Value, to.GetNode(), copies);
}

} // namespace

Node& Node::Clone(Node& newParent) const
{
    // Built apart from the tree, since the new parent may lie inside the original.
    std::unique_ptr<Node> built(new Node(name));
    CloneMap copies;
    ComponentPairs pairs;
    CopyTree(*this, *built, copies, pairs);
    for (const auto& [from, to] : pairs)
        CopyFields(*from, *to, copies);

    Node& copy = *newParent.children.emplace_back(std::move(built));
    copy.parent = &newParent;
    copy.activeSelf = activeSelf;
    // A stretched copy gets its size from the parent, which it has only now.
    copy.OnResized();
    copy.RefreshActivity();
    return copy;
}

} // namespace engine
