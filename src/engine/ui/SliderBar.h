#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Trigger.h"

namespace engine
{

class Image;

// A track along which the player picks a value from 0 to 1; upright, with 1 at the top, when taller than wide.
// With a handle size it serves as a scrollbar.
class SliderBar final : public Component, public PointerHandler, public DragHandler
{
public:
    Trigger OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);
    // The share of the track that the handle covers, on top of its own size.
    void SetHandleSize(float share);

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    int Axis() const;
    void Show();

    float value = 0;
    float handleSize = 0;
    Ref<Node> handle;
    Ref<Image> fill;
};

} // namespace engine
