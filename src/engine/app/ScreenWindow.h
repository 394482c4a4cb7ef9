#pragma once

#include "engine/app/Screen.h"

#include <memory>

struct SDL_Window;

// The side of `Screen` that only the main loop uses.
namespace engine::Screen
{

// With the size, mode and display of the last run. `Screen` acts on it for as long as it lives.
std::shared_ptr<SDL_Window> OpenWindow(const std::string& title);
// Puts the size and mode into the store, to go out with its next save.
void RememberWindow();

} // namespace engine::Screen
