#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{

class Visual;

// A named rectangle in the scene's tree, which owns its children and components. Later children draw on top.
// World space is the canvas: its origin is the middle, and y points up.
class Node final : public Object
{
public:
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Canvas/Popups/More"
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // `Awake`, `OnEnable` and `OnDisable` run before this returns.
    void SetActive(bool active);

    // Empty for a scene's root nodes.
    Ref<Node> Parent() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Node& Child(int index) const;
    // A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves the node to the end of another's children, keeping either its place on screen or its local values.
    void SetParent(Node& newParent, bool keepWorldPosition = true);

    // Path lookup sees inactive nodes. A step is a name, ".." or "[index]"; a first step "^Name" is the nearest
    // ancestor of that name; "/..." starts at this node's root, and "." is the node itself.
    Ref<Node> Find(std::string_view path) const;
    template <class T>
    Ref<T> Find(std::string_view path) const
    {
        const Ref<Node> found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }
    // As `Find`, for what must be there: throws, naming the path, when it is not.
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const
    {
        Node& found = At(path);
        if (T* component = found.Get<T>().Pointer())
            return *component;
        found.ThrowMissing(typeid(T));
    }

    template <class T>
    Ref<T> Get() const
    {
        return static_cast<T*>(FindComponent(Matches<T>));
    }
    // Searches the node itself, then its descendants depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const
    {
        return static_cast<T*>(FindComponentInChildren(Matches<T>, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<Component*> found;
        CollectComponents(Matches<T>, includeInactive, found);
        std::vector<Ref<T>> typed;
        for (Component* component : found)
            typed.emplace_back(static_cast<T*>(component));
        return typed;
    }
    // Searches the node itself, then its ancestors.
    template <class T>
    Ref<T> GetInParents() const
    {
        for (const Node* node = this; node; node = node->parent)
            if (Ref<T> found = node->Get<T>())
                return found;
        return nullptr;
    }
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    Node& CreateChild(std::string childName, bool active = true);
    // Copies the subtree, with every component's described fields, to the end of `newParent`. References within the
    // subtree point into the copy; listeners added at run time are not copied.
    Node& Clone(Node& newParent) const;
    // At the end of the frame.
    void Destroy();
    void DestroyNow();

    // The corners of the parent's rectangle, from (0, 0) to (1, 1), that this one is fastened to.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    // How much larger the node is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value);
    // The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 WorldPosition() const { return LocalToWorld().Origin; }
    void SetWorldPosition(Vec2 value);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    // Degrees, anticlockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    // The node's rectangle around its own pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Affine LocalToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse().Apply(point); }

    // Has this node laid out again before the next drawing, for components whose preferred size changed.
    void InvalidateLayout();

    // The engine's own view of the tree. Nothing may change the tree while one of these is walked.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }
    const std::vector<Visual*>& Visuals() const { return visuals; }

private:
    friend class Component;
    friend class LayoutPass;
    friend class World;
    using Predicate = bool (*)(const Component*);

    template <class T>
    static bool Matches(const Component* component)
    {
        return dynamic_cast<const T*>(component) != nullptr;
    }

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    Component* FindComponent(Predicate matches) const;
    Component* FindComponentInChildren(Predicate matches, bool includeInactive) const;
    void CollectComponents(Predicate matches, bool includeInactive, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Node* Step(std::string_view step) const;
    std::unique_ptr<Node> Detach();
    void Detach(Component& component);
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<Node*>& nodes);
    void OnResized();
    void MarkForLayout();
    void OnLookChanged() const;
    Vec2 AnchorPoint() const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Visual*> visuals;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    bool needsLayout = true;
    bool layoutPendingBelow = true;
};

template <class T>
Ref<T> Component::Find(std::string_view path) const
{
    return node->Find<T>(path);
}

template <class T>
T& Component::At(std::string_view path) const
{
    return node->At<T>(path);
}

template <class T>
Ref<T> Component::Get() const
{
    return node->Get<T>();
}

} // namespace engine
