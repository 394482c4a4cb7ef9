#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

// One line of a date's conversation: a character's speech or a line of narration. Its text is a translation key.
struct DialogueText
{
    enum class Kind
    {
        Character = 0,
        Exposition = 1,
    };
    using Metadata = std::map<std::string, std::string, std::less<>>;

    Kind Type = Kind::Exposition;
    // As written between the brackets; empty for narration.
    std::string CharacterName;
    std::string MainText;
    // The tags that stood before the line, by lower-case name.
    Metadata Meta;
    // The 1-based line of the script that each of those tags stands on, where the script is known.
    std::map<std::string, std::size_t, std::less<>> TagLines;

    static DialogueText CharacterText(std::string name, std::string mainText, Metadata metadata);
    static DialogueText ExpositionText(std::string mainText, Metadata metadata);
    std::optional<std::string> TryGetMeta(std::string_view key) const;
};

struct DialogueNode;

// A choice offered to the player, and where it leads.
struct DialogueResponse
{
    std::string Text;
    const DialogueNode* Next = nullptr;

    bool operator==(const DialogueResponse&) const = default;
};

// A run of lines followed by a choice, a jump, or the next node. Jumps may lead back, so nodes point at each other
// freely and a `DialogueScript` owns them all.
struct DialogueNode
{
    static constexpr int MAX_DEPTH = 5;

    std::vector<DialogueText> Text;
    // Absent for a node that ends in a jump.
    std::optional<std::vector<DialogueResponse>> Responses;
    const DialogueNode* Next = nullptr;
    bool IsMultiselect = false;
    bool IsTerminal = false;

    bool HasResponses() const { return Responses && !Responses->empty(); }
    // The node as an indented outline, for logs.
    std::string ToString(int depth = 0) const;
};

// A parsed script: its nodes, of which the first is where the conversation begins.
class DialogueScript
{
public:
    const DialogueNode& Root() const { return *root; }
    void SetRoot(const DialogueNode& node) { root = &node; }
    DialogueNode& Add() { return *nodes.emplace_back(std::make_unique<DialogueNode>()); }
    std::size_t Size() const { return nodes.size(); }

private:
    std::vector<std::unique_ptr<DialogueNode>> nodes;
    const DialogueNode* root = nullptr;
};

} // namespace heartwick
