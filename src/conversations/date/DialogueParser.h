#pragma once

#include "conversations/date/DialogueNode.h"

#include <stdexcept>
#include <string_view>

namespace heartwick
{

// A fault in a dialogue script; the message names its line.
class DialogueParserException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the plain-text script of a date into nodes.
//
// A line's depth is its count of leading tabs. "{name body}" is a tag, "[Name]: text" a speech, "- text" a response,
// anything else narration. The tags "label", "jump" and "multiselect" shape the tree; any other is kept with the line
// after it, by its lower-case name, whether or not the date reads it (LineTags.h names those it does). A speech goes
// on over the lines that are one tab deeper. docs/dialogue.md has the whole format.
namespace DialogueParser
{

// Throws a DialogueParserException at the first fault, and returns no part of the tree.
DialogueScript Parse(std::string_view source);

int CountTabs(std::string_view line);
// Splits what stands between a tag's braces into a lower-case name and a trimmed body.
std::pair<std::string, std::string> ParseMetaTagParts(std::string_view tag);

} // namespace DialogueParser

} // namespace heartwick
