/*
 * Reads attribute text into typed values, with a ReadField overload per type. Text that does not
 * fit throws std::invalid_argument, through Require or Choose, and Element::ReadInto reports what
 * a field's reader throws. Checks come before the assignment, so a refused number, colour or
 * sprite leaves the old value in place.
 */
#include "engine/scene/Fields.h"

#include "engine/base/Strings.h"
#include "engine/scene/Element.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Theme.h"

namespace engine
{

namespace
{

// Takes pointers, optionals and plain bools alike, and hands the value back so that the caller can
// dereference it in the same expression.
template <class Found>
Found Require(Found found, std::string_view kind, std::string_view text)
{
    if (!found)
        throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, kind));
    return found;
}

std::vector<float> ReadNumbers(std::string_view text)
{
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ' '))
        if (!word.empty())
            numbers.push_back(*Require(ParseNumber<float>(word), "number", word));
    return numbers;
}

Binding ReadBinding(std::string_view text)
{
    Binding binding;
    const std::size_t close = text.rfind(')');
    // Searching from the last ')' keeps an '@' inside the argument from being taken for the
    // target. "Open(shop)@Menu" gives the action Open, the argument shop and the target Menu.
    if (const std::size_t at = text.find('@', close == text.npos ? 0 : close); at != text.npos)
    {
        binding.TargetPath = text.substr(at + 1);
        text = text.substr(0, at);
    }
    const std::size_t open = text.find('(');
    if (open != text.npos && text.ends_with(')'))
    {
        binding.Argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    binding.Action = text;
    return binding;
}

} // namespace

void ReadField(std::string_view text, Node&, bool& value)
{
    Require(text == "true" || text == "false", "true or false", text);
    value = text == "true";
}

void ReadField(std::string_view text, Node&, int& value)
{
    value = *Require(ParseNumber<int>(text), "whole number", text);
}

void ReadField(std::string_view text, Node&, float& value)
{
    value = *Require(ParseNumber<float>(text), "number", text);
}

void ReadField(std::string_view text, Node&, double& value)
{
    value = *Require(ParseNumber<double>(text), "number", text);
}

void ReadField(std::string_view text, Node&, std::string& value)
{
    value = ReplaceAll(text, "\\n", "\n");
}

void ReadField(std::string_view text, Node&, Vec2& value)
{
    const std::vector<float> numbers = ReadNumbers(text);
    Require(numbers.size() == 1 || numbers.size() == 2, "pair of numbers", text);
    // A single number fills both halves: "5" gives 5 and 5.
    value = {numbers.front(), numbers.back()};
}

void ReadField(std::string_view text, Node&, Insets& value)
{
    const std::vector<float> numbers = ReadNumbers(text);
    const std::size_t count = numbers.size();
    Require(count == 1 || count == 2 || count == 4, "list of one, two or four numbers", text);
    // The remainder repeats short lists: "4 8" gives 4, 8, 4, 8. The count check has to come
    // first, since an empty list would mean a remainder by zero.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ReadField(std::string_view text, Node&, Color& value)
{
    value = *Require(Theme::FindColor(text), "colour", text);
}

void ReadField(std::string_view text, Node&, SpritePtr& value)
{
    value = text.empty() ? nullptr : Require(Resources::FindSprite(std::string(text)), "sprite", text);
}

void ReadField(std::string_view text, Node&, AudioClipPtr& value)
{
    value = text.empty() ? nullptr : Require(Resources::FindAudio(std::string(text)), "sound", text);
}

void ReadField(std::string_view text, Node&, Prefab& value)
{
    // The lookup only checks that the prefab exists and parses; what is kept is the name.
    if (!text.empty())
        Require(FindPrefabElement(std::string(text)), "prefab", text);
    value.Name = text;
}

void ReadField(std::string_view text, Node& node, Trigger& value)
{
    std::vector<Binding> bindings;
    std::ranges::transform(SplitFieldList(text), std::back_inserter(bindings), ReadBinding);
    value.Bind(node, std::move(bindings));
}

void ReadField(std::string_view text, Node& node, Ref<Node>& value)
{
    // Looked up at once from this node, so the target has to be in the tree when the attribute is
    // read.
    value = text.empty() ? nullptr : &node.At(text);
}

std::vector<std::string> SplitFieldList(std::string_view text)
{
    std::vector<std::string> items;
    // Blank items are skipped, so "a; ; b;" gives a and b. There is no escape for a ';' within an
    // item.
    for (const std::string& item : Split(text, ';'))
        if (!Trim(item).empty())
            items.emplace_back(Trim(item));
    return items;
}

int Fields::Field::Choose(std::string_view text) const
{
    const auto found = std::ranges::find(Choices, text);
    if (found == Choices.end())
        throw std::invalid_argument(fmt::format("\"{}\" is none of {}", text, fmt::join(Choices, ", ")));
    // The position is the value: among left, center and right, "center" gives 1. Reordering
    // Choices therefore changes the number that a text stands for.
    return static_cast<int>(found - Choices.begin());
}

void Fields::Add(Field field)
{
    fields.push_back(std::move(field));
}

} // namespace engine
