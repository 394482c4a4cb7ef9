/*
 * Names a button's settings for Fields, multiplies a tint for its present state into the draw
 * state, and passes a click on to Activate while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Button::Describe(Fields& fields)
{
    fields("onClick", OnClick);
    fields("interactable", interactable);
    fields("transition", transition, {"none", "tint"});
    fields("hoverColor", hoverColor);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
}

void Button::OnDisable()
{
    // Forgets the pointer, so that the button does not come back tinted when it is enabled again.
    hovered = pressed = false;
}

void Button::Affect(DrawState& state) const
{
    if (transition == Transition::None)
        return;
    // Disabled outranks hover, and the pressed colour needs hover as well: a press dragged off the
    // button shows no tint.
    if (!interactable)
        state.Tint = state.Tint * disabledColor;
    else if (hovered)
        state.Tint = state.Tint * (pressed ? pressedColor : hoverColor);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (interactable)
        Activate();
}

} // namespace engine
