/*
 * Declares a text box whose edits act on the end of its text, since it keeps no caret position.
 */
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Trigger.h"

namespace engine
{

class Label;

// A box that takes typed and pasted text once it has been tapped.
class TextField final : public Component, public PointerHandler
{
public:
    Trigger OnValueChanged;
    Trigger OnSubmit;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    void Focus();
    static Ref<TextField> Focused();

    void Type(std::string_view typed);
    void Backspace();
    void Enter();

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    // Polled, because neither a move of the focus nor the caret's blinking calls Show.
    void Update() override { Show(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }

private:
    void Show();

    std::string text;
    // Counted in UTF-8 characters, not bytes; longer input is cut, not refused.
    int maxLength = 200;
    bool multiline = false;
    Ref<Label> label;
    Ref<Node> placeholder;
};

} // namespace engine
