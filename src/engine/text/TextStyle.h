#pragma once

#include "engine/base/Color.h"

#include <string>

namespace engine
{

enum class TextAlign
{
    Left,
    Center,
    Right
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom
};

// How a label's text is set, in canvas units.
struct TextStyle
{
    // The name of one of the theme's fonts.
    std::string Font = "default";
    float Size = 36;
    bool Bold = false;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    // Whether the text shrinks to fit its box, down to `MinSize` (half of `Size` when 0).
    bool Fit = true;
    float MinSize = 0;
    bool RichText = true;
    float LineSpacing = 1;
    float Outline = 0;
    Color OutlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
