/*
 * Keeps the child "Check" in step with the stored flag. Without a button on its node the box
 * counts as not interactable, and SetInteractable does nothing, not even fading the label.
 */
#include "presentation/widgets/CheckBox.h"

namespace heartwick
{

void CheckBox::SetChecked(bool value)
{
    toggled = value;
    At("Check").SetActive(value);
}

bool CheckBox::Interactable() const
{
    const auto button = Get<Button>();
    return button && button->Interactable();
}

void CheckBox::SetInteractable(bool value)
{
    const auto button = Get<Button>();
    if (!button)
        return;
    button->SetInteractable(value);
    if (const auto label = GetNode().GetInChildren<Label>(true))
        label->SetColor(TextColor.WithAlpha(value ? 1 : 0.5f));
}

} // namespace heartwick
