#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Visual.h"
#include "engine/scene/Trigger.h"

namespace engine
{

class SliderBar;

// Clips its subtree to its own rectangle, and moves a content node by drag and wheel.
class ScrollView final : public Visual, public DragHandler
{
public:
    Trigger OnScrolled;

    Ref<Node> Content() const;
    // How far the content is scrolled from its top or left end, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    // The same from 0 (top or left) to 1.
    float Progress() const;
    void SetProgress(float progress);
    // Scrolls as little as it takes to show a descendant.
    void ScrollIntoView(const Node& node);
    void StopMovement() { velocity = 0; }

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Affect(DrawState& state) const override;
    bool BlocksTaps() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    bool OnWheel(float notches) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    std::pair<float, float> SpanOf(const Node& node) const;
    void MoveTo(float offset);
    void ShowScrollbar();

    Ref<Node> content;
    Ref<SliderBar> scrollbar;
    bool horizontal = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

} // namespace engine
