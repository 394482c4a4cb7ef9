/*
 * Rewrites an element tree until its prefabs, styles and includes are replaced by their contents.
 * ResolveBases merges one element over its prefab and styles through LayOver. ExpandLevel does so
 * for a list of children and splices in included files, and ExpandBelow repeats that downwards,
 * parents first, because a prefab can bring children that need expanding too. A depth count
 * travels through these calls, and a cycle ends as an EndlessNesting caught in GuardNesting.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Element.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ThemeStyles.h"

#include <utility>

namespace engine
{

namespace
{

// Deeper than any real scene: only a prefab, style or include that contains itself gets here.
constexpr int MaxDepth = 48;

using Parameters = std::map<std::string, std::string, std::less<>>;

// Carries the place of the element that went too deep. It is no std::exception, so handlers for
// those let it pass.
struct EndlessNesting
{
    SourceLine Where;
};

void ResolveBases(Element& element, int depth);

std::string Substitute(std::string_view text, const Parameters& parameters)
{
    const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0; };
    std::string result;
    for (std::size_t at; (at = text.find('$')) != text.npos;)
    {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        // The name is the whole run of letters and digits, so "$width2" does not match a parameter
        // "width". With name = Bo, "Hi $name!" becomes "Hi Bo!". An unknown name keeps its dollar
        // sign, and inserted values are not searched again.
        const auto found = parameters.find(std::string_view(text.begin(), std::ranges::find_if_not(text, isLetter)));
        if (found == parameters.end())
        {
            result += '$';
            continue;
        }
        result += found->second;
        text.remove_prefix(found->first.size());
    }
    return result.append(text);
}

void Substitute(Element& element, const Parameters& parameters)
{
    for (Element::Attribute& attribute : element.Attributes)
        if (Contains(attribute.Value, "$"))
            attribute.Value = Substitute(attribute.Value, parameters);
    for (Element& child : element.Children)
        Substitute(child, parameters);
}

// Nodes match by name, and one without a name matches nothing. Other tags match by tag alone,
// except includes, which stay apart.
bool IsSamePart(const Element& a, const Element& b)
{
    if (a.Tag != b.Tag || a.Tag == "Include")
        return false;
    const std::string* nameA = a.Find("name");
    const std::string* nameB = b.Find("name");
    return a.Tag != "Node" || (nameA && nameB && *nameA == *nameB);
}

void LayOver(Element& base, Element overlay, int depth)
{
    base.Tag = overlay.Tag;
    base.Where = overlay.Where;
    for (Element::Attribute& attribute : overlay.Attributes)
        base.Set(std::move(attribute));

    // Only inherited children can be twins, so new siblings are not merged with each other. Laying
    // [Node a, Node b] over [Image, Node a] gives [Image, Node a, Node b], with a merged. `end` is
    // computed anew for each child because push_back can move the list.
    const auto inherited = std::ssize(base.Children);
    for (Element& child : overlay.Children)
    {
        const auto end = base.Children.begin() + inherited;
        const auto twin = std::find_if(base.Children.begin(), end, [&](auto& own) { return IsSamePart(own, child); });
        if (twin == end)
        {
            base.Children.push_back(std::move(child));
            continue;
        }
        // Resolved first, so that its style wins over what the twin spells out.
        ResolveBases(child, depth + 1);
        LayOver(*twin, std::move(child), depth + 1);
    }
}

// A prefab that extends another also takes the other's parameters, and hands them down.
void ForwardInheritedParameters(Element& prefab, Element& instance)
{
    const Element* base = &prefab;
    // Bounded, because a prefab that extends itself would go round forever.
    for (int depth = 0; depth < MaxDepth; ++depth)
    {
        const std::string* baseName = base->Find("prefab");
        base = baseName ? FindPrefabElement(*baseName) : nullptr;
        if (!base)
            return;
        // If B extends A and A declares "label", a label on an instance of B moves to the copy of
        // B, where FillPrefab takes it once A is filled in.
        for (const Element& child : base->Children)
            if (const std::string* name = child.Tag == "Param" ? child.Find("name") : nullptr)
                if (auto given = instance.Take(*name))
                    prefab.Set(std::move(*given));
    }
}

// A copy of the prefab with its parameters filled in from the instance, which gives those attributes up.
Element FillPrefab(Element prefab, Element& instance)
{
    Parameters parameters;
    for (const Element& child : prefab.Children)
    {
        const std::string* name = child.Tag == "Param" ? child.Find("name") : nullptr;
        if (!name)
            continue;
        const std::string* fallback = child.Find("default");
        const auto given = instance.Take(*name);
        parameters[*name] = given ? given->Value : fallback ? *fallback : "";
    }
    std::erase_if(prefab.Children, [](const Element& child) { return child.Tag == "Param"; });
    Substitute(prefab, parameters);
    ForwardInheritedParameters(prefab, instance);
    return prefab;
}

// Lays the element over its prefab and styles. Its children are left as they are.
void ResolveBases(Element& element, int depth)
{
    if (depth > MaxDepth)
        throw EndlessNesting{element.Where};

    // Later bases win: first the prefab, then the styles from left to right, then the element
    // itself. With size 10 in the prefab and 12 in a style, the result is 12 unless the element
    // gives its own. FillPrefab has to run before that last step, or the parameters would end up
    // as attributes of the result.
    std::vector<Element> bases;
    if (const auto prefab = element.Take("prefab"))
    {
        if (const Element* found = FindPrefabElement(prefab->Value))
            bases.push_back(FillPrefab(*found, element));
        else
            prefab->Where.Report(fmt::format("there is no prefab \"{}\"", prefab->Value));
    }
    if (const auto styles = element.Take("style"))
        for (const std::string& name : Split(styles->Value, ' '))
        {
            if (const Element* found = Theme::FindStyle(name))
                bases.push_back(*found);
            else if (!name.empty())
                styles->Where.Report(fmt::format("there is no style \"{}\"", name));
        }
    if (bases.empty())
        return;

    Element merged;
    for (Element& base : bases)
    {
        ResolveBases(base, depth + 1);
        LayOver(merged, std::move(base), depth);
    }
    LayOver(merged, std::move(element), depth);
    element = std::move(merged);
}

// An included file belongs to the scene as much as the scene's own, so one that can't be read ends the load as well.
Element ReadIncluded(const Element& include)
{
    const std::string* file = include.Find("file");
    return ReadSceneElement(fmt::format("scenes/{}.xml", file ? *file : ""));
}

// One level: the children are resolved, and the children of an included file take the include's place.
void ExpandLevel(Element& element, int depth)
{
    for (Element& child : std::exchange(element.Children, {}))
    {
        if (child.Tag != "Include")
        {
            ResolveBases(child, depth + 1);
            element.Children.push_back(std::move(child));
        }
        else
        {
            Element included = ReadIncluded(child);
            // The root's own prefab and style can add children, so they are resolved before its
            // list is used; its tag and attributes are dropped. The depth check in this call also
            // stops a file that includes itself.
            ResolveBases(included, depth + 1);
            ExpandLevel(included, depth + 1);
            std::ranges::move(included.Children, std::back_inserter(element.Children));
        }
    }
}

void ExpandBelow(Element& element, int depth)
{
    ExpandLevel(element, depth);
    for (Element& child : element.Children)
        ExpandBelow(child, depth + 1);
}

template <class F>
void GuardNesting(Element& element, F&& expand)
{
    try
    {
        expand();
    }
    catch (const EndlessNesting& nesting)
    {
        nesting.Where.Report("a prefab, style or include contains itself");
        // The element stays, without children, and expansion returns normally. UnreadableScene
        // from an include is not caught here and ends the load.
        element.Children.clear();
    }
}

} // namespace

const Element* FindPrefabElement(const std::string& name)
{
    static std::map<std::string, std::optional<Element>> prefabs;
    // Missing and malformed files are remembered as empty entries and not loaded again. Map
    // entries do not move, so returned pointers stay good as more prefabs are added.
    const auto [entry, isNew] = prefabs.try_emplace(name);
    if (isNew)
    {
        const std::string path = fmt::format("prefabs/{}.xml", name);
        if (const auto xml = Resources::LoadText(path))
            entry->second = ParseElement(*xml, path);
    }
    return entry->second ? &*entry->second : nullptr;
}

void Expand(Element& element)
{
    GuardNesting(element, [&] {
        ResolveBases(element, 0);
        ExpandBelow(element, 0);
    });
}

void ExpandChildren(Element& element, int depth)
{
    // The nesting count continues from the caller's depth; starting at 0 on each level would never
    // reach the limit.
    GuardNesting(element, [&] { ExpandLevel(element, depth); });
}

} // namespace engine
