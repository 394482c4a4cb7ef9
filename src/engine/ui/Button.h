/*
 * Keeps the pointer's state in two flags that the enter, exit, down and up events set, and from
 * which Affect later picks a tint. A click goes another way: OnPointerClick tests the interactable
 * flag and then calls Activate.
 */
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Visual.h"
#include "engine/scene/Trigger.h"

namespace engine
{

// Makes its node clickable, and tints the whole subtree while it is hovered, pressed or disabled.
class Button : public Visual, public PointerHandler
{
public:
    // Describe lists its names in this same order.
    enum class Transition
    {
        None,
        Tint
    };

    Trigger OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    void SetTransition(Transition value) { Change(transition, value); }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Affect(DrawState& state) const override;
    void OnPointerEnter(const PointerEvent&) override { Change(hovered, true); }
    void OnPointerExit(const PointerEvent&) override { Change(hovered, false); }
    void OnPointerDown(const PointerEvent&) override { Change(pressed, true); }
    void OnPointerUp(const PointerEvent&) override { Change(pressed, false); }
    void OnPointerClick(const PointerEvent&) final;

protected:
    // What a permitted click does. OnPointerClick is final, so a derived button changes its
    // reaction here and keeps the interactable test.
    virtual void Activate() { OnClick.Invoke(); }

private:
    bool interactable = true;
    Transition transition = Transition::Tint;
    Color hoverColor{0.96f, 0.95f, 0.96f, 1};
    Color pressedColor{0.86f, 0.84f, 0.86f, 1};
    // The alpha of 0.55 also fades the subtree, since Affect multiplies the whole colour.
    Color disabledColor{0.88f, 0.86f, 0.88f, 0.55f};
    bool hovered = false;
    bool pressed = false;
};

} // namespace engine
