#pragma once

#include "conversations/date/DialogueNode.h"

#include <vector>

namespace heartwick
{

// Walks a parsed script one step at a time: a line to show, or a choice to offer. The scene shows each step and
// reports the player's tap or choice; the order of the steps is all this knows.
//
// A branch that runs out ends the conversation, unless it jumped back into the story; a multiselect node offers its
// remaining choices in turn, with its prompts in rotation, until each was taken.
class DialogueWalker
{
public:
    enum class StepKind
    {
        Text,
        Choice,
        End,
    };

    struct Step
    {
        StepKind Kind = StepKind::End;
        const DialogueText* Text = nullptr;
        // Whether the player taps on after the line, rather than choosing at once.
        bool WaitsForTap = false;
        std::vector<DialogueResponse> Responses;
    };

    explicit DialogueWalker(const DialogueNode* root);

    const Step& Current() const { return step; }
    // After a line was shown.
    void Advance();
    // After the player took one of the current step's responses.
    void Choose(std::size_t index);

private:
    struct Frame
    {
        const DialogueNode* Node;
        std::size_t TextIndex = 0;
        // A multiselect node's choices not yet taken, and whether its prompt was shown.
        std::vector<DialogueResponse> Remaining;
        bool Prompted = false;
    };

    void Push(const DialogueNode* node);
    void Settle();

    std::vector<Frame> stack;
    Step step;
    bool ended = false;
    bool choiceOfMultiselect = false;
};

} // namespace heartwick
