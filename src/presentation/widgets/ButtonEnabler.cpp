/*
 * Adds up frame time only while the button is off; the count returns to zero only when this
 * component switches the button on.
 */
#include "presentation/widgets/ButtonEnabler.h"

namespace heartwick
{

void ButtonEnabler::Update()
{
    constexpr float PauseSeconds = 3;

    const auto button = Get<Button>();
    if (button->Interactable())
        return;
    if (timer < PauseSeconds)
    {
        timer += Clock::DeltaTime();
        return;
    }
    button->SetInteractable(true);
    timer = 0;
}

} // namespace heartwick
