#pragma once

#include "engine/render/Sprite.h"

#include <optional>

// The named colours, fonts, sprites and sorting layers of "theme.xml".
namespace engine::Theme
{

// A name, "name/0.5" for the same at another opacity, or "#rrggbb[aa]".
std::optional<Color> FindColor(std::string_view text);
// Logs an unknown name once, and gives white.
Color GetColor(std::string_view text);

// The font's list of families.
const std::string& FontFamilies(const std::string& font);
SpritePtr FindSprite(const std::string& name);
// What <sprite=N> shows.
SpritePtr TextSprite(int index);
// Shows another sprite for <sprite=N> from now on; none goes back to the theme's.
void OverrideTextSprite(int index, SpritePtr sprite);
// Higher is on top; 0 for the default layer and for an unknown name.
int LayerIndex(std::string_view name);

} // namespace engine::Theme
