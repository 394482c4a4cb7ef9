#pragma once

#include "engine/scene/Element.h"

// The side of the theme that only the engine uses.
namespace engine::Theme
{

// Reads "theme.xml" in place of whatever was loaded before.
void Load();
const Element* FindStyle(const std::string& name);

} // namespace engine::Theme
