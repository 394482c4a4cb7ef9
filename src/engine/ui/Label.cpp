/*
 * Holds a text with its style and measures it only on request. Each change of either runs through
 * OnTextChanged, which drops the stored measurements, asks for a redraw and, under a fitter, for a
 * new layout. PreferredWidth and PreferredHeight then fill the measurements again, while Overflows
 * and InkRect lay the text out at each call.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Layout.h"

namespace engine
{

void Label::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", text);
    fields("font", style.Font);
    fields("size", style.Size);
    fields("bold", style.Bold);
    fields("align", style.Align, {"left", "center", "right"});
    fields("valign", style.VerticalAlign, {"top", "middle", "bottom"});
    fields("wrap", style.Wrap);
    fields("fit", style.Fit);
    fields("minSize", style.MinSize);
    fields("richText", style.RichText);
    fields("lineSpacing", style.LineSpacing);
    fields("outline", style.Outline);
    fields("outlineColor", style.OutlineColor);
}

void Label::SetText(std::string_view value)
{
    if (text == value)
        return;
    text = value;
    OnTextChanged();
}

void Label::SetStyle(const TextStyle& value)
{
    if (Change(style, value))
        OnTextChanged();
}

void Label::SetFontSize(float size)
{
    // Edits a copy, so that SetStyle can compare it with the present style and do nothing if they
    // are equal.
    TextStyle resized = style;
    resized.Size = size;
    SetStyle(resized);
}

void Label::SetFont(const std::string& font)
{
    TextStyle changed = style;
    changed.Font = font;
    SetStyle(changed);
}

void Label::OnTextChanged()
{
    // PreferredHeight never asks for a negative width, so -1 cannot match and forces a new
    // measurement.
    naturalWidth = measuredAtWidth = -1;
    Redraw();
    if (Get<SizeFitter>())
        GetNode().InvalidateLayout();
}

float Label::PreferredWidth() const
{
    // Rounds up, so that a width of 120.3 asks for 121 and not for less than the text needs.
    if (naturalWidth < 0)
        naturalWidth = std::ceil(TextLayout(text, style, -1).Size().x);
    return naturalWidth;
}

float Label::PreferredHeight() const
{
    const float width = std::max(0.0f, GetNode().Size().x);
    // Stores the new width while comparing the old one: a second call at 200 reuses the height, a
    // call at 150 lays the text out again.
    if (std::exchange(measuredAtWidth, width) != width)
        measuredHeight = std::ceil(TextLayout(text, style, width).Size().y);
    return measuredHeight;
}

bool Label::Overflows() const
{
    const Vec2 size = GetNode().Size();
    return !text.empty() && !TextLayout(text, style, size.x).FitInto(size.y);
}

Rect Label::InkRect() const
{
    const Vec2 size = GetNode().Size();
    if (text.empty())
        return {};
    TextLayout layout(text, style, size.x);
    // Must come before InkIn, so that the ink is that of the text as fitted to the node's height.
    layout.FitInto(size.y);
    const Rect ink = layout.InkIn(size.y);
    if (ink.IsEmpty())
        return {};
    // The layout measures down from the top left corner, the node up from its pivot.
    const Vec2 topLeft{-size.x * GetNode().Pivot().x, size.y * (1 - GetNode().Pivot().y)};
    // For a node of 100 by 40 with a centred pivot, the top left is (-50, 20). Ink from (10, 5) to
    // (60, 25) becomes (-40, -5) to (10, 15); the y limits swap because the axis turns over.
    return {{topLeft.x + ink.Min.x, topLeft.y - ink.Max.y}, {topLeft.x + ink.Max.x, topLeft.y - ink.Min.y}};
}

void Label::Draw(Painter& painter, const DrawState& state)
{
    if (!text.empty())
        painter.DrawText(state, painter.ChooseScale(state, lastScale), text, style, GetColor());
}

} // namespace engine
