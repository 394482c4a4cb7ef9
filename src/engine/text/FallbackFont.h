#pragma once

#include <string>

namespace engine
{

// The theme font that supplies the characters a label's own font lacks; empty leaves the choice to the system.
// Nothing is read from its file until such a character is set.
void SetFallbackFont(std::string name);
const std::string& FallbackFont();

// Whether the default font and its fallbacks have every character of the text.
bool HasGlyphsFor(std::string_view text);

} // namespace engine
