/*
 * Turns a tree of dialogue nodes into a sequence of steps, using a stack of frames whose top is
 * the node in progress. Settle works out the step after construction and after each accepted
 * Advance or Choose; a call that doesn't fit the current step is ignored. A plain node leaves the
 * stack before its successor is pushed, while a multiselect stays beneath the branch chosen from
 * it and resumes when that branch runs out. Steps point at text inside the nodes, so the nodes
 * must outlive the walker.
 */
#include "conversations/date/DialogueWalker.h"

#include <algorithm>

namespace heartwick
{

DialogueWalker::DialogueWalker(const DialogueNode* root)
{
    Push(root);
    Settle();
}

void DialogueWalker::Push(const DialogueNode* node)
{
    // A null node adds no frame, so Settle resumes the frame beneath, or ends when there is none.
    if (!node)
        return;
    Frame frame{node};
    if (node->IsMultiselect)
        frame.Remaining = node->Responses.value_or(std::vector<DialogueResponse>{});
    stack.push_back(std::move(frame));
}

void DialogueWalker::Advance()
{
    if (step.Kind != StepKind::Text)
        return;
    Frame& frame = stack.back();
    if (frame.Node->IsMultiselect)
        frame.Prompted = true;
    else
        ++frame.TextIndex;
    Settle();
}

void DialogueWalker::Choose(std::size_t index)
{
    if (step.Kind != StepKind::Choice || index >= step.Responses.size())
        return;
    const DialogueResponse chosen = step.Responses[index];
    if (choiceOfMultiselect)
    {
        Frame& frame = stack.back();
        frame.Remaining.erase(std::ranges::find(frame.Remaining, chosen));
        frame.Prompted = false;
        // The prompts wrap round: with two of them, three rounds show 0, 1 and 0.
        frame.TextIndex = (frame.TextIndex + 1) % frame.Node->Text.size();
    }
    Push(chosen.Next);
    Settle();
}

// Finds the next step: the nodes that have nothing more to show give way to what follows them.
void DialogueWalker::Settle()
{
    step = {};
    while (!ended && !stack.empty())
    {
        Frame& frame = stack.back();
        // This refers to the node itself, not to the frame, so it stays valid after the pops
        // below.
        const DialogueNode& node = *frame.Node;
        if (node.IsMultiselect)
        {
            if (frame.Remaining.empty())
            {
                stack.pop_back();
                continue;
            }
            if (!frame.Prompted)
                step = {StepKind::Text, &node.Text[frame.TextIndex], false, {}};
            else
                step = {StepKind::Choice, nullptr, false, frame.Remaining};
            choiceOfMultiselect = frame.Prompted;
            return;
        }
        if (frame.TextIndex < node.Text.size())
        {
            const bool isLast = frame.TextIndex + 1 == node.Text.size();
            step = {StepKind::Text, &node.Text[frame.TextIndex], !(isLast && node.HasResponses()), {}};
            return;
        }
        stack.pop_back();
        if (node.IsTerminal)
            ended = true;
        else if (!node.HasResponses())
            Push(node.Next);
        else
        {
            // The node is done once a choice is made; only the branch remains.
            step = {StepKind::Choice, nullptr, false, *node.Responses};
            choiceOfMultiselect = false;
            return;
        }
    }
    stack.clear();
}

} // namespace heartwick
