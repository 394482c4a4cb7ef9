/*
 * Holds the name of one fallback font for the process and tests texts for missing glyphs with a
 * throwaway layout.
 */
#include "engine/text/FallbackFont.h"

#include "engine/text/TextLayout.h"

namespace engine
{
namespace
{

std::string fallbackFont;

} // namespace

void SetFallbackFont(std::string name)
{
    fallbackFont = std::move(name);
}

const std::string& FallbackFont()
{
    return fallbackFont;
}

bool HasGlyphsFor(std::string_view text)
{
    const TextStyle style;
    return TextLayout(text, style, -1).MissingGlyphs() == 0;
}

} // namespace engine
