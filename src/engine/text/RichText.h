#pragma once

#include "engine/base/Color.h"

#include <string>
#include <vector>

namespace engine
{

// A text with its tags taken out, and what they said about which bytes of it.
struct RichText
{
    enum class Kind
    {
        Bold,
        Italic,
        Size,
        Color,
        Sprite
    };

    struct Span
    {
        Kind What;
        std::size_t Begin = 0;
        std::size_t End = 0;
        // Of a size, as a multiple of the label's own.
        float Factor = 1;
        engine::Color Tint;
        int SpriteIndex = 0;
    };

    // Always valid UTF-8. A sprite stands in it as one placeholder character.
    std::string Text;
    std::vector<Span> Spans;
};

RichText PlainText(std::string_view text);
// A tag that is unknown, malformed or closes nothing stays in the text. One that is never closed runs to the end.
RichText ParseRichText(std::string_view text, float baseSize);

} // namespace engine
