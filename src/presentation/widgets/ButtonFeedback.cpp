/*
 * Answers pointer events with sounds and changes of size. Hovering, pressing and clicking have an
 * effect only while the button is interactable, but leaving or releasing restores the normal size
 * without asking, so a button disabled during a press doesn't stay shrunk.
 */
#include "presentation/widgets/ButtonFeedback.h"

#include "core/hub/GameState.h"
#include "presentation/sound/Audio.h"

namespace heartwick
{
namespace
{

// Each scale replaces the last: pressing a hovered button gives 0.95, not 1.05 * 0.95.
constexpr float HoveredScale = 1.05f;
constexpr float PressedScale = 0.95f;
constexpr float SlightlyPressedScale = 0.99f;

} // namespace

bool ButtonFeedback::Interactable() const
{
    const auto button = Get<Button>();
    return !button || button->Interactable();
}

void ButtonAudio::Describe(Fields& fields)
{
    fields("OnMouseClick", OnMouseClick);
    fields("OnMouseOver", OnMouseOver);
    fields("OnMouseDown", OnMouseDown);
}

void ButtonAudio::Play(const AudioClipPtr& clip) const
{
    if (!clip || !Interactable())
        return;
    if (const auto audio = Audio::Current())
        audio->PlayOnce(clip);
}

void ButtonScale::OnPointerEnter(const PointerEvent&)
{
    if (Interactable())
        GetNode().SetScale(HoveredScale);
}

void ButtonScale::OnPointerDown(const PointerEvent&)
{
    if (Interactable())
        GetNode().SetScale(PressedScale);
}

void ButtonScaleDown::OnPointerDown(const PointerEvent&)
{
    if (Interactable())
        GetNode().SetScale(SlightlyPressedScale);
}

} // namespace heartwick
