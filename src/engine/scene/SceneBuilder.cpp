/*
 * Turns scene files, XML text and prefabs into nodes below a parent. Each way in ends at a
 * Builder: AddRoot makes an inactive root, GrowTree fills in child nodes and components,
 * ReadNextFields sets the components' fields once the whole tree stands, and the roots marked
 * active are switched on last. SceneFile, BuildNode and Prefab::Instantiate expand their elements
 * beforehand and do all this in one call. HeldSceneBuild drives the same Builder a piece at a
 * time, expands as it goes, and leaves activation to its caller.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/base/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"

namespace engine
{

namespace
{

struct AnchorPreset
{
    std::string_view Name;
    Vec2 Min, Max;
};

// An unknown name falls back to the first row, so "center" has to stay in front. In both axes 0 is
// the left or bottom edge of the parent and 1 the right or top one.
const std::array<AnchorPreset, 16> AnchorPresets{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
}};

// The attributes of a <Node> element.
struct NodeAttributes
{
    std::string Name;
    bool Active = true;
    std::string Anchor = "center";
    Vec2 AnchorMin{0}, AnchorMax{0}, Pivot{0}, Position{0}, Size{100}, Scale{1};
    Insets Margin;
    float Rotation = 0;

    NodeAttributes(const Element& element, Node& parent)
    {
        Fields fields;
        fields("name", Name);
        fields("active", Active);
        fields("anchor", Anchor);
        fields("anchorMin", AnchorMin);
        fields("anchorMax", AnchorMax);
        fields("pivot", Pivot);
        fields("pos", Position);
        fields("size", Size);
        fields("margin", Margin);
        fields("scale", Scale);
        fields("rotation", Rotation);
        // The preset has to come before the fields are read: the other way round it would
        // overwrite an anchorMin, anchorMax or pivot that the element spells out.
        ApplyPreset(element);
        element.ReadInto(fields, parent);
    }

    void ApplyPreset(const Element& element)
    {
        const std::string* name = element.Find("anchor");
        auto preset = std::ranges::find(AnchorPresets, name ? *name : Anchor, &AnchorPreset::Name);
        if (preset == AnchorPresets.end())
        {
            // `name` can't be null here: without the attribute the lookup takes "center", which
            // the table holds.
            element.Where.Report(fmt::format("\"{}\" is no anchor", *name));
            preset = AnchorPresets.begin();
        }
        AnchorMin = preset->Min;
        AnchorMax = preset->Max;
        // The pivot lands in the middle of the anchors: "top" gives (0.5, 1), and "right-stretch",
        // from (1, 0) to (1, 1), gives (1, 0.5).
        Pivot = (AnchorMin + AnchorMax) * 0.5f;
    }

    // Hands the attributes to the node. Where the anchors differ on an axis, the margins replace
    // the written size and shift the position; where they coincide, the margins have no effect.
    void Place(Node& node)
    {
        const Vec2 marginAtMin{Margin.Left, Margin.Bottom};
        for (const int axis : {0, 1})
            if (AnchorMin[axis] != AnchorMax[axis])
            {
                // With margins of 10 on the left and 30 on the right, which take 40 along the
                // axis, and a pivot of 0.5, the size becomes -40 and the position moves by 10 - 20
                // = -10. That leaves the left edge 10 inside the parent and the right edge 30.
                Size[axis] = -Margin.Along(axis);
                Position[axis] += marginAtMin[axis] + Size[axis] * Pivot[axis];
            }
        node.SetAnchors(AnchorMin, AnchorMax);
        node.SetPivot(Pivot);
        node.SetAnchoredPosition(Position);
        node.SetSizeDelta(Size);
        node.SetScale(Scale);
        node.SetRotation(Rotation);
    }
};

// Makes nodes in three steps: the inactive tree, then the fields, which may point anywhere in it, then activation.
// The first two can be taken a piece at a time: the tree one element at a time in the order of the file, the fields
// one component at a time. A builder that expands as it grows resolves the includes, prefabs and styles of a node's
// children only when it comes to that node.
class Builder
{
public:
    explicit Builder(bool expandsAsItGrows = false) : expandsAsItGrows(expandsAsItGrows) {}

    // The root starts inactive whatever its attribute says, and an active one is only noted for
    // later. The element is changed and pointed at while the tree grows, so it has to stay where
    // it is until GrowTree returns false.
    Node& AddRoot(Element& element, Node& parent)
    {
        NodeAttributes attributes(element, parent);
        Node& root = parent.CreateChild(attributes.Name, false);
        if (attributes.Active)
            activeRoots.push_back(&root);
        Open(element, attributes, root);
        return root;
    }

    // Takes one element of the node that was opened last. False once the tree is complete.
    bool GrowTree()
    {
        // A node whose elements are used up is closed here, by the call after the one that took
        // its last element. Several may close in a row when the last child of a last child is
        // done.
        while (!open.empty() && open.back().Next == open.back().Source->Children.size())
            open.pop_back();
        if (open.empty())
            return false;
        OpenNode& current = open.back();
        // Counted on before the child is opened, because Open pushes to `open` and may move the
        // entry that `current` refers to.
        Element& child = current.Source->Children[current.Next++];
        Node& node = *current.Target;
        if (child.Tag != "Node")
        {
            AddComponent(child, node);
            return true;
        }
        NodeAttributes childAttributes(child, node);
        // A child gets its own active flag at once. The inactive root above it keeps it from
        // running, so only roots need activating at the end.
        Open(child, childAttributes, node.CreateChild(childAttributes.Name, childAttributes.Active));
        return true;
    }

    // Reads the fields of one component. False once every component has them.
    bool ReadNextFields()
    {
        if (fieldsRead == unread.size())
            return false;
        auto& [component, element] = unread[fieldsRead++];
        bool enabled = true;
        // `enabled` belongs to no component's own description. It is read along with the
        // component's fields and applied after them, so that the component is fully set up by
        // then; without the attribute it stays true.
        Fields fields;
        fields("enabled", enabled);
        component->Describe(fields);
        element.ReadInto(fields, component->GetNode());
        component->SetEnabled(enabled);
        return true;
    }

    // Without `activate`, the roots that would have been activated are handed back instead.
    std::vector<Node*> Finish(bool activate = true)
    {
        while (GrowTree())
        {
        }
        while (ReadNextFields())
        {
        }
        if (!activate)
            return activeRoots;
        World::ActivateTogether(activeRoots);
        return {};
    }

    const std::vector<Node*>& ActiveRoots() const { return activeRoots; }

private:
    struct OpenNode
    {
        Element* Source;
        Node* Target;
        std::size_t Next = 0;
    };

    // Readies a node for GrowTree. The children are expanded before the shorthands are spelled
    // out, since those are looked for among the children and an expanded one may carry some.
    void Open(Element& element, NodeAttributes& attributes, Node& node)
    {
        // The depth is the number of nodes open above this one: 0 for a root of a held build, 1
        // for its child.
        if (expandsAsItGrows)
            ExpandChildren(element, static_cast<int>(open.size()));
        attributes.Place(node);
        SpellOutShorthands(element);
        open.push_back({&element, &node});
    }

    // Moves shorthand attributes from the element they are written on to a sibling element for the
    // component that the registry names. A shorthand with an empty value is removed too, but
    // brings no component about.
    static void SpellOutShorthands(Element& element)
    {
        // Gathered first, since adding to the children while walking through them would invalidate
        // the loop.
        std::vector<std::pair<std::string, Element::Attribute>> moved;
        for (Element& child : element.Children)
            std::erase_if(child.Attributes, [&](const Element::Attribute& attribute) {
                const std::string* component = Registry::Instance().FindShorthand(child.Tag, attribute.Name);
                if (component && !attribute.Value.empty())
                    moved.emplace_back(*component, attribute);
                return component != nullptr;
            });
        for (const auto& [tag, attribute] : moved)
        {
            // Searched anew for each attribute, so that two shorthands for the same missing
            // component share one element: the first adds it at the end, the second finds it
            // there.
            const auto written = std::ranges::find(element.Children, tag, &Element::Tag);
            Element& target = written != element.Children.end()
                                  ? *written
                                  : element.Children.emplace_back(Element{tag, attribute.Where});
            target.Set(attribute);
        }
    }

    // An unknown component is reported and left out, while one that holds elements is reported and
    // attached without them.
    void AddComponent(Element& element, Node& node)
    {
        const Registry::ComponentType* type = Registry::Instance().FindComponent(element.Tag);
        if (!type)
            return element.Where.Report(fmt::format("there is no component \"{}\"", element.Tag));
        if (!element.Children.empty())
            element.Where.Report(fmt::format("the component {} can't hold elements", element.Tag));
        // The element is moved out, but its emptied slot stays among the children, so the count in
        // `Next` still fits. This also means that an element tree can be built from only once.
        unread.emplace_back(&node.Attach(type->Create()), std::move(element));
    }

    bool expandsAsItGrows;
    std::vector<OpenNode> open;
    std::vector<std::pair<Component*, Element>> unread;
    std::size_t fieldsRead = 0;
    std::vector<Node*> activeRoots;
};

// Takes an element that is already expanded, and by value, because building changes it and moves
// its components out.
Node& BuildExpanded(Element element, Node& parent)
{
    Builder builder;
    Node& node = builder.AddRoot(element, parent);
    builder.Finish();
    return node;
}

} // namespace

namespace
{

// The scene file's top element, with nothing expanded. Throws when there is none.
Element ReadSceneFile(const std::string& name)
{
    return ReadSceneElement(fmt::format("scenes/{}.xml", name));
}

bool IsRoot(const Element& element)
{
    if (element.Tag == "Node")
        return true;
    element.Where.Report(fmt::format("{} stands outside any node", element.Tag));
    return false;
}

} // namespace

struct HeldSceneBuild::State
{
    // Empty until the first step has read the file. The builder's open nodes point into it, so it
    // must not be replaced while the tree grows.
    std::optional<Element> Scene;
    Node* Parent = nullptr;
    std::size_t NextRoot = 0;
    Builder Build{true};
    std::vector<Ref<Node>> Roots;
    std::vector<Ref<Node>> ActiveRoots;
    bool Done = false;

    // One element of the tree, a root or a component's fields, in the order that building it at once would take.
    bool TakeStep()
    {
        if (Build.GrowTree())
            return true;
        while (NextRoot < Scene->Children.size())
            if (Element& child = Scene->Children[NextRoot++]; IsRoot(child))
            {
                Node& root = Build.AddRoot(child, *Parent);
                Roots.emplace_back(root);
                // The builder lists a root only when it is marked active, so finding this one at
                // the end of the list tells whether it is.
                if (!Build.ActiveRoots().empty() && Build.ActiveRoots().back() == &root)
                    ActiveRoots.emplace_back(root);
                return true;
            }
        return Build.ReadNextFields();
    }

    // Destroys the roots that are still there and empties both lists, so that nobody is handed a
    // root of a build that was given up.
    void Abandon()
    {
        for (const Ref<Node>& root : Roots)
            if (root)
                root->Destroy();
        Roots.clear();
        ActiveRoots.clear();
    }
};

// Reads nothing yet: the first step opens the file, so an unreadable one shows up there. The
// parent has to outlive the build.
HeldSceneBuild::HeldSceneBuild(std::string name, Node& parent) : name(std::move(name)), state(std::make_unique<State>())
{
    state->Parent = &parent;
}

HeldSceneBuild::~HeldSceneBuild() = default;

bool HeldSceneBuild::Step(std::chrono::steady_clock::time_point until)
{
    if (state->Done)
        return true;
    if (!state->Scene)
    {
        state->Scene = ReadSceneFile(name);
        ExpandChildren(*state->Scene, 0);
    }
    // The rest of the frame runs between two calls and may destroy a root, while the builder keeps
    // plain pointers to its nodes and components.
    if (std::ranges::any_of(state->Roots, [](const Ref<Node>& root) { return !root; }))
    {
        // The nodes that are still being filled in must all be there.
        Log::Error("A node of the scene \"{}\" went while it was being built; the scene is left out", name);
        state->Abandon();
        return state->Done = true;
    }
    // The clock is read after each piece, so one large piece can run past `until`.
    do
        if (!state->TakeStep())
            return state->Done = true;
    while (std::chrono::steady_clock::now() < until);
    return false;
}

bool HeldSceneBuild::Done() const
{
    return state->Done;
}

std::vector<Ref<Node>> HeldSceneBuild::Roots() const
{
    return state->Roots;
}

std::vector<Ref<Node>> HeldSceneBuild::ActiveRoots() const
{
    return state->ActiveRoots;
}

SceneFile::SceneFile(const std::string& name) : scene(std::make_unique<Element>(ReadSceneFile(name)))
{
    Expand(*scene);
}

SceneFile::~SceneFile() = default;

// To be called once, as building moves the components out of the elements. All roots exist before
// any of them grows, and they are activated together at the end.
void SceneFile::Build(Node& parent)
{
    Builder builder;
    for (Element& child : scene->Children)
        if (IsRoot(child))
            builder.AddRoot(child, parent);
    builder.Finish();
}

void BuildSceneFile(const std::string& name, Node& parent)
{
    SceneFile(name).Build(parent);
}

Node& BuildNode(const std::string& xml, Node& parent)
{
    std::optional<Element> element = ParseElement(xml, "text");
    if (!element)
        throw std::invalid_argument("The node's text is not well-formed");
    Expand(*element);
    return BuildExpanded(std::move(*element), parent);
}

Node& Prefab::Instantiate(Node& parent) const
{
    // Each prefab is expanded on its first use and kept for the rest of the program under its
    // name. An unknown name throws and leaves nothing behind here.
    static std::map<std::string, Element> expanded;
    auto found = expanded.find(Name);
    if (found == expanded.end())
    {
        const Element* prefab = FindPrefabElement(Name);
        if (!prefab)
            throw std::invalid_argument(fmt::format("There is no prefab \"{}\"", Name));
        // Written as a node that names the prefab, so that it expands just as the same element in
        // a scene file would.
        Element instance{"Node", prefab->Where, {{"prefab", Name, prefab->Where}}};
        Expand(instance);
        found = expanded.emplace(Name, std::move(instance)).first;
    }
    // Passes a copy, which leaves the kept element whole for the next instance.
    return BuildExpanded(found->second, parent);
}

} // namespace engine
