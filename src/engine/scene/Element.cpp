/*
 * Parses XML into a tree of Element values that remember their file and line, and reads their
 * attributes into fields. Parse does the work for both entry points, which differ in how they
 * treat bad XML: ParseElement reports it and returns nothing, while ReadSceneElement throws.
 * LineIndex supplies the line numbers for parse errors and for later complaints about attributes.
 */
#include "engine/scene/Element.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Resources.h"

#include <pugixml.hpp>

namespace engine
{

namespace
{

// Turns the parser's byte offsets into lines.
class LineIndex
{
public:
    LineIndex(const std::string& text, const std::string& fileName) : file(std::make_shared<std::string>(fileName))
    {
        for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at)
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    SourceLine At(std::ptrdiff_t offset) const
    {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

private:
    std::shared_ptr<const std::string> file;
    std::vector<std::ptrdiff_t> lineEnds;
};

// A long text may be wrapped and indented in the file.
std::string Unwrap(std::string_view text)
{
    // Lines are trimmed one by one before the join, so "one" above an indented "two" gives "one
    // two".
    std::vector<std::string> lines = Split(Trim(text), '\n');
    for (std::string& line : lines)
        line = std::string(Trim(line));
    return Join(lines, " ");
}

Element Convert(pugi::xml_node source, const LineIndex& lines)
{
    Element element{source.name(), lines.At(source.offset_debug())};
    for (const pugi::xml_attribute attribute : source.attributes())
        element.Set({attribute.name(), attribute.value(), element.Where});
    // Comes after the attributes, so text content replaces a "text" attribute. pugixml's text()
    // gives only the first run of text, so a second one after a child element is dropped.
    if (!source.text().empty())
        element.Set({"text", Unwrap(source.text().get()), element.Where});
    for (const pugi::xml_node child : source.children())
        if (child.type() == pugi::node_element)
            element.Children.push_back(Convert(child, lines));
    return element;
}

} // namespace

void SourceLine::Report(std::string_view problem) const
{
    Log::ErrorOnce(fmt::format("{}:{}: {}", *File, Line, problem));
}

// The pointer reaches into Attributes and holds only until they change.
const std::string* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &found->Value;
}

std::optional<Element::Attribute> Element::Take(std::string_view name)
{
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end())
        return std::nullopt;
    Attribute taken = std::move(*found);
    Attributes.erase(found);
    return taken;
}

void Element::Set(Attribute attribute)
{
    // Removing the old attribute first keeps names unique. The new one goes to the end, and
    // ReadInto follows list order, so it is read after those already there.
    Take(attribute.Name);
    Attributes.push_back(std::move(attribute));
}

void Element::ReadInto(const Fields& fields, Node& node) const
{
    for (const Attribute& attribute : Attributes)
    {
        const auto field = std::ranges::find(fields.All(), attribute.Name, &Fields::Field::Name);
        if (field == fields.All().end())
        {
            attribute.Where.Report(fmt::format("{} has no attribute \"{}\"", Tag, attribute.Name));
            continue;
        }
        // Caught per attribute, so that one bad value does not keep the rest from being read.
        try
        {
            field->Read(*field, attribute.Value, node);
        }
        catch (const std::exception& error)
        {
            attribute.Where.Report(fmt::format("{} {}: {}", Tag, attribute.Name, error.what()));
        }
    }
}

namespace
{

// Reads the XML into an element, or hands where it breaks off and why to `refuse`, which reports or throws.
template <typename Refuse>
std::optional<Element> Parse(const std::string& xml, const std::string& fileName, Refuse refuse)
{
    const LineIndex lines(xml, fileName);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
    {
        refuse(lines.At(result.offset), result.description());
        return std::nullopt;
    }
    return Convert(document.document_element(), lines);
}

} // namespace

std::optional<Element> ParseElement(const std::string& xml, const std::string& fileName)
{
    return Parse(xml, fileName, [](const SourceLine& where, const char* why) { where.Report(why); });
}

Element ReadSceneElement(const std::string& path)
{
    const std::optional<std::string> xml = Resources::LoadText(path);
    if (!xml)
        throw UnreadableScene(fmt::format("The scene file \"{}\" is missing", path));
    // The callback throws, so the optional that reaches value() is always filled.
    return Parse(*xml, path,
                 [&path](const SourceLine& where, const char* why) {
                     throw UnreadableScene(
                         fmt::format("The scene file \"{}\" can't be read: line {}: {}", path, where.Line, why));
                 })
        .value();
}

} // namespace engine
