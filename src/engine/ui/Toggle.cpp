/*
 * Keeps the state, the check node and the change event in step by sending every change through
 * SetOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Toggle::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("on", on);
    fields("check", check);
    fields("onValueChanged", OnValueChanged);
}

void Toggle::Awake()
{
    SetOn(on, false);
}

void Toggle::SetOn(bool value, bool notify)
{
    const bool changed = std::exchange(on, value) != value;
    // Runs even when the state is unchanged, which lets Awake show the state that the scene gave.
    if (check)
        check->SetActive(on);
    if (changed && notify)
        OnValueChanged.Invoke();
}

} // namespace engine
