#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The knob of a volume slider. Its parent holds the "Slider Fill", and by its name says which volume this is.
class Slider : public Component, public PointerHandler, public DragHandler
{
public:
    static constexpr float Width = 250;

    float Value() const { return GetNode().LocalPosition().x / Width; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    bool Adjusts(std::string_view volume) const { return Contains(At("..").Name(), volume); }
    float PointerX(const PointerEvent& event) const;

    float pointerDeltaX = 0;
};

} // namespace heartwick
