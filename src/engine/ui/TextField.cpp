/*
 * Edits a line or block of text at its end, with one focused field shared by the whole program.
 * Typing, deleting and setting all pass through SetText, which cleans and shortens the text and
 * raises OnValueChanged only on a real change. Show is also run each frame, which is how a change
 * of focus and the blinking caret reach the label.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/RichText.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"

#include <glib.h>

namespace engine
{

namespace
{

Ref<TextField> focused;

// The first characters of valid UTF-8.
std::string Truncated(const std::string& text, long characters)
{
    characters = std::clamp(characters, 0L, g_utf8_strlen(text.c_str(), -1));
    return {text.c_str(), static_cast<const char*>(g_utf8_offset_to_pointer(text.c_str(), characters))};
}

} // namespace

void Input::ClearSelection()
{
    focused = nullptr;
}

void TextField::Describe(Fields& fields)
{
    fields("label", label);
    fields("placeholder", placeholder);
    fields("maxLength", maxLength);
    fields("multiline", multiline);
    fields("onValueChanged", OnValueChanged);
    fields("onSubmit", OnSubmit);
}

void TextField::SetText(std::string_view value)
{
    std::string clean = PlainText(value).Text;
    // Works byte by byte without harming UTF-8, because the bytes of longer characters are not
    // ASCII control codes.
    std::erase_if(clean, [this](char c) { return g_ascii_iscntrl(c) && !(multiline && c == '\n'); });
    clean = Truncated(clean, maxLength);
    if (clean == text)
        return;
    text = std::move(clean);
    Show();
    OnValueChanged.Invoke();
}

void TextField::Focus()
{
    focused = this;
}

Ref<TextField> TextField::Focused()
{
    return focused;
}

void TextField::Type(std::string_view typed)
{
    SetText(text + std::string(typed));
}

void TextField::Backspace()
{
    // On empty text the count is -1, which Truncated raises to 0, so nothing changes and no event
    // fires.
    SetText(Truncated(text, g_utf8_strlen(text.c_str(), -1) - 1));
}

void TextField::Enter()
{
    if (multiline)
        return Type("\n");
    // The focus goes first, so a listener of OnSubmit can focus a field and keep it.
    Input::ClearSelection();
    OnSubmit.Invoke();
}

void TextField::OnDisable()
{
    if (focused == this)
        Input::ClearSelection();
}

void TextField::Show()
{
    const bool hasFocus = focused == this;
    if (placeholder)
        placeholder->SetActive(text.empty() && !hasFocus);
    if (!label)
        return;
    // Only the rich text flag is changed, so that typed markup appears as it was typed.
    TextStyle plain = label->Style();
    plain.RichText = false;
    label->SetStyle(plain);
    // A blank takes the caret's place between blinks, so that centred text hardly moves.
    const bool caretShows = std::fmod(Clock::UnscaledTime(), 1.0) < 0.5;
    label->SetText(!hasFocus ? text : text + (caretShows ? "|" : " "));
}

} // namespace engine
