/*
 * Builds lines of dialogue, looks up their tags and prints nodes as an outline for logs. The
 * printing follows the same pointers as the conversation, so a depth limit keeps it finite.
 */
#include "conversations/date/DialogueNode.h"

#include <fmt/format.h>

namespace heartwick
{

DialogueText DialogueText::CharacterText(std::string name, std::string mainText, Metadata metadata)
{
    // TagLines is left empty here; the parser fills it in afterwards.
    return {Kind::Character, std::move(name), std::move(mainText), std::move(metadata)};
}

DialogueText DialogueText::ExpositionText(std::string mainText, Metadata metadata)
{
    return {Kind::Exposition, {}, std::move(mainText), std::move(metadata)};
}

std::optional<std::string> DialogueText::TryGetMeta(std::string_view key) const
{
    const auto found = Meta.find(key);
    return found == Meta.end() ? std::nullopt : std::optional(found->second);
}

std::string DialogueNode::ToString(int depth) const
{
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    // Jumps can form a loop, so this test ends the recursion. Depths 0 to 4 are printed and 5
    // gives the notice; following Next counts as a level, just as a response does.
    if (depth >= MAX_DEPTH)
        return fmt::format("{}Exceeded max recursion depth of {}\n", indent, depth);
    std::string out;
    for (const DialogueText& text : Text)
        out += text.Type == DialogueText::Kind::Character
                   ? fmt::format("{}[{}]: {}\n", indent, text.CharacterName, text.MainText)
                   : fmt::format("{}{}\n", indent, text.MainText);
    for (const DialogueResponse& response : Responses.value_or(std::vector<DialogueResponse>{}))
    {
        out += fmt::format("{}- {}\n", indent, response.Text);
        if (response.Next)
            out += response.Next->ToString(depth + 1);
    }
    if (Next)
        out += fmt::format("{}Next:\n{}\n", indent, Next->ToString(depth + 1));
    return out;
}

} // namespace heartwick
