#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{

class Fields;
class Node;

// A line of a scene file.
struct SourceLine
{
    std::shared_ptr<const std::string> File;
    int Line = 0;

    // Logs "file:line: problem", once.
    void Report(std::string_view problem) const;
};

// An XML element of a scene, prefab or theme file. Its text counts as the attribute "text".
struct Element
{
    struct Attribute
    {
        std::string Name;
        std::string Value;
        SourceLine Where;
    };

    std::string Tag;
    SourceLine Where;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    const std::string* Find(std::string_view name) const;
    std::optional<Attribute> Take(std::string_view name);
    void Set(Attribute attribute);
    // Reads every attribute into the field of its name, reporting those that have none or don't parse.
    void ReadInto(const Fields& fields, Node& node) const;
};

// Malformed XML is reported with its line, and gives nothing.
std::optional<Element> ParseElement(const std::string& xml, const std::string& fileName);

// A scene file that is missing or not well-formed. Nothing of it can be built, and a scene without it is no scene, so
// a load that meets one can't go on.
class UnreadableScene : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
// A file of scenes from the resources, by its path: "scenes/<name>.xml". Throws `UnreadableScene` naming the file, and
// for XML that breaks off, or is none at all, the line where it does.
Element ReadSceneElement(const std::string& path);
// Null when there is no such file, or it is malformed.
const Element* FindPrefabElement(const std::string& name);
// Resolves every include, prefab and style, leaving plain nodes and components.
void Expand(Element& element);
// Resolves the includes among an element's children and the prefabs and styles of each, leaving their own children
// for later. `depth` is how far the element lies below the top of its file.
void ExpandChildren(Element& element, int depth);

} // namespace engine
