#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine
{

// Shows text with <b>, <i>, <size=40> or <size=80%>, <color=#f00> or a theme colour, and <sprite=N>.
// Anything else, malformed tags included, shows as it stands. Setting the text costs little until it is drawn.
class Label final : public Graphic
{
public:
    Label() : Graphic(false) {}

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);
    // A font of the theme, by its name.
    void SetFont(const std::string& font);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Whether the text is too large for its node even after shrinking.
    bool Overflows() const;
    // Where the drawn letters lie, in the node's own coordinates; empty without text.
    Rect InkRect() const;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    void OnTextChanged();

    std::string text;
    TextStyle style;
    float lastScale = 0;
    // Measurements of the present text, negative until taken.
    mutable float naturalWidth = -1;
    mutable float measuredAtWidth = -1;
    mutable float measuredHeight = -1;
};

} // namespace engine
