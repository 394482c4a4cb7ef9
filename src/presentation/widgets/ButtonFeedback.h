#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioClip.h"

namespace heartwick
{

// What a button does besides its job. A node without a button counts as interactable.
class ButtonFeedback : public Component, public PointerHandler
{
public:
    bool Interactable() const;
};

// Plays a sound when the button is hovered, pressed or clicked.
class ButtonAudio : public ButtonFeedback
{
public:
    AudioClipPtr OnMouseClick;
    AudioClipPtr OnMouseOver;
    AudioClipPtr OnMouseDown;

    void Describe(Fields& fields) override;
    void OnPointerEnter(const PointerEvent&) override { Play(OnMouseOver); }
    void OnPointerDown(const PointerEvent&) override { Play(OnMouseDown); }
    void OnPointerClick(const PointerEvent&) override { Play(OnMouseClick); }

private:
    void Play(const AudioClipPtr& clip) const;
};

// Grows the button under the pointer and shrinks it while it is pressed.
class ButtonScale : public ButtonFeedback
{
public:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { GetNode().SetScale(1); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { GetNode().SetScale(1); }
};

// A hint of a press, for large buttons such as the rows of a list.
class ButtonScaleDown : public ButtonFeedback
{
public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { GetNode().SetScale(1); }
};

} // namespace heartwick
