/*
 * Turns a drag of the knob into a value from 0 to 1, which is kept in the knob's own position, and
 * adjusts the music during the drag or plays a sound at the new volume on release.
 */
#include "presentation/widgets/Slider.h"

#include "core/hub/GameState.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/sound/Audio.h"

namespace heartwick
{

void Slider::SetValue(float value)
{
    value = Clamp01(value);
    GetNode().SetLocalPosition({value * Width, 0});
    At<Image>("../Slider Fill").SetFillAmount(value);
}

float Slider::PointerX(const PointerEvent& event) const
{
    return At("../Slider Fill").WorldToLocal(event.Position).x;
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    // Keeps the grip's offset so that the knob doesn't jump to the pointer: gripped at 130 with
    // the knob at 125, a drag to 205 gives (205 - 5) / 250 = 0.8.
    pointerDeltaX = PointerX(event) - GetNode().LocalPosition().x;
}

void Slider::OnDrag(const PointerEvent& event)
{
    SetValue((PointerX(event) - pointerDeltaX) / Width);
    if (Adjusts("Music"))
        At<SettingsUI>("/Popups/Settings Popup").AdjustMusic(Value());
}

void Slider::OnPointerUp(const PointerEvent&)
{
    if (Adjusts("SFX"))
        Audio::Current()->PlayWithVolume(Value());
}

} // namespace heartwick
