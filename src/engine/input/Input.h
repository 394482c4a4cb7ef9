#pragma once

#include "engine/base/Geometry.h"

// What the player did in this frame. The left button is a touch and Escape is the back key.
namespace engine::Input
{

bool BackPressed();
bool PointerPressed();
bool PointerHeld();
bool PointerMoved();
// In world space.
Vec2 PointerPosition();
// Takes the keyboard away from a text field.
void ClearSelection();

} // namespace engine::Input
