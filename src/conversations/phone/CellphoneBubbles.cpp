// The sizes of a chat's bubbles, and the building of a replayed chat's entries as they come near the view.

#include "conversations/phone/Cellphone.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace heartwick
{
namespace
{

constexpr float LineHeight = 63;
constexpr float BubblePadding = 105;
constexpr float BubbleSidePadding = 84;
// Bubble texts are drawn once they come within this window of the messages' centre.
constexpr float VisibleBelow = -925;
constexpr float VisibleAbove = 650;
// A bubble outside the window is measured in the frames after it was added, this many a frame.
constexpr int BubblesFittedPerFrame = 20;
// Entries of a replayed chat that are out of reach are built in the frames after it opened, this many a frame.
constexpr int EntriesBuiltPerFrame = 20;
// Roughly the characters of a line, for the size of a bubble that is not measured yet.
constexpr float EstimatedLineLength = 30;

} // namespace

float Cellphone::RoughBubbleHeight(const std::string& text)
{
    const float lines = std::max(1.0f, std::ceil(static_cast<float>(text.size()) / EstimatedLineLength));
    return lines * LineHeight + BubblePadding;
}

void Cellphone::MeasureLineHeight()
{
    if (lineHeight > 0 || !HiddenMessage)
        return;
    HiddenMessage->SetText("A");
    lineHeight = std::max(1.0f, HiddenMessage->PreferredHeight());
    for (const Ref<Label>& label : messenger->GetAllInChildren<Label>(true))
        if (label && !label->Text().empty())
            label->PreferredHeight();
}

float Cellphone::BubbleHeight(const std::string& text, float& width)
{
    // Measuring is the costly part of opening a long chat, and a reopened chat shows the same texts.
    if (const auto known = bubbleSizes.find(text); known != bubbleSizes.end())
    {
        width = known->second.x;
        return known->second.y;
    }
    MeasureLineHeight();
    HiddenMessage->SetText(text);
    const float textWidth = HiddenMessage->GetNode().Size().x;
    const int lines = std::max(1, static_cast<int>(std::lround(HiddenMessage->PreferredHeight() / lineHeight)));
    // A short text gets a bubble of its own width; a longer one wraps at the widest.
    width = (lines > 1 ? textWidth : std::min(textWidth, HiddenMessage->PreferredWidth())) + BubbleSidePadding;
    const float height = static_cast<float>(lines) * LineHeight + BubblePadding;
    bubbleSizes.emplace(text, Vec2{width, height});
    return height;
}

void Cellphone::FitBubble(Node& bubble)
{
    float width = 0;
    // A stand-in has only its height; its bubble takes the width from the measure when it is built.
    if (const std::string* text = deferred.TextOf(bubble))
    {
        bubble.SetSize({bubble.Size().x, BubbleHeight(*text, width)});
        return;
    }
    const float height = BubbleHeight(bubble.At<Label>("Background/Text").Text(), width);
    bubble.SetSize({bubble.Size().x, height});
    Node& background = bubble.At("Background");
    background.SetSize({width, background.Size().y});
}

void Cellphone::FitNewestBubbles(float reach)
{
    if (unmeasured.empty())
        return;
    float below = 0;
    for (int index = contentPanel->ChildCount() - 1; index >= 0 && below < reach && !unmeasured.empty(); --index)
    {
        Node& entry = contentPanel->Child(index);
        if (unmeasured.back() == &entry)
        {
            FitBubble(entry);
            unmeasured.pop_back();
        }
        below += entry.Size().y;
    }
}

// A bubble above the view that grows pushes the rest down, so the view moves with it and what shows stays put.
void Cellphone::FitWaitingBubbles()
{
    if (unmeasured.empty())
        return;
    ScrollView& view = At<ScrollView>("Phone UI/Messenger/Messages");
    const float viewTop = view.GetNode().WorldRect().Max.y;
    float grown = 0;
    for (int fitted = 0; fitted < BubblesFittedPerFrame && !unmeasured.empty(); ++fitted)
    {
        const Ref<Node> bubble = unmeasured.back();
        unmeasured.pop_back();
        if (!bubble)
            continue;
        const bool above = bubble->WorldRect().Min.y >= viewTop;
        const float before = bubble->Size().y;
        FitBubble(*bubble);
        if (above)
            grown += bubble->Size().y - before;
    }
    if (grown != 0 && !scrollToEnd)
        view.SetOffset(view.Offset() + grown);
}

Node& Cellphone::BuildEntry(Node& standIn)
{
    const auto waiting =
        std::ranges::find_if(unmeasured, [&standIn](const Ref<Node>& node) { return node == &standIn; });
    const bool bubble = deferred.TextOf(standIn) != nullptr;
    Node& built = deferred.Build(standIn);
    if (waiting != unmeasured.end())
        *waiting = built;
    else if (bubble)
        FitBubble(built);
    return built;
}

// The entries that end a replayed chat are built at once, as far up as `reach` above its end.
void Cellphone::BuildNewestEntries(float reach)
{
    float below = 0;
    for (int index = contentPanel->ChildCount() - 1; index >= 0 && below < reach && !deferred.Empty(); --index)
    {
        Node& entry = contentPanel->Child(index);
        below += (deferred.Holds(entry) ? BuildEntry(entry) : entry).Size().y;
    }
}

// Within a view's height of what shows, an entry is built before the player can see it, however fast the list moves.
void Cellphone::BuildEntriesNearView()
{
    if (deferred.Empty())
        return;
    // Compared in the list's own space, where a stand-in's place is its position.
    const Rect window = contentPanel->LocalToWorld().Inverse().Bounds(At("Phone UI/Messenger/Messages").WorldRect());
    const float margin = window.Size().y;
    const Node* first = contentPanel->ChildCount() > 0 ? &contentPanel->Child(0) : nullptr;
    const auto near = [&](const Node& standIn) {
        // Not laid out yet, or taking no room.
        if (!standIn.ActiveSelf() || (standIn.AnchoredPosition().y == 0 && &standIn != first))
            return false;
        const Vec2 position = standIn.LocalPosition();
        const Rect area = standIn.LocalRect();
        return area.Max.y + position.y > window.Min.y - margin && area.Min.y + position.y < window.Max.y + margin;
    };
    for (const Ref<Node>& standIn : deferred.Newest(std::numeric_limits<int>::max(), near))
        if (standIn)
            BuildEntry(*standIn);
}

void Cellphone::BuildWaitingEntries()
{
    for (const Ref<Node>& standIn : deferred.Newest(EntriesBuiltPerFrame))
        if (standIn)
            BuildEntry(*standIn);
}

void Cellphone::CheckDisabledMessages()
{
    if (disabledTransforms.empty())
        return;
    const Node& view = At("Phone UI/Messenger/Messages");
    const Affine toView = view.LocalToWorld().Inverse();
    std::erase_if(disabledTransforms, [&](const Ref<Node>& bubble) {
        if (!bubble)
            return true;
        if (bubble->AnchoredPosition().y == 0 && bubble->SiblingIndex() > 0)
            return false;
        const Rect area = toView.Bounds(bubble->WorldRect());
        if (area.Max.y > VisibleBelow && area.Min.y < VisibleAbove)
        {
            // Scrolled to before the measuring came to it.
            if (const auto waiting = std::ranges::find(unmeasured, bubble); waiting != unmeasured.end())
            {
                FitBubble(*bubble);
                unmeasured.erase(waiting);
            }
            if (const Ref<Node> text = bubble->Find("Background/Text"))
                text->SetActive(true);
            return true;
        }
        return false;
    });
}

} // namespace heartwick
