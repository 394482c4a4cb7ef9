#pragma once

#include <string>
#include <vector>

// The window and the displays. Without a window these only remember what they were given.
namespace engine::Screen
{

enum class Mode
{
    Exclusive,
    FullScreenWindow,
    Windowed
};

struct Resolution
{
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

// The store's keys under which the window is remembered: the display to start on, and all of them.
inline constexpr const char* DisplayKey = "Screen.Display";
const std::vector<std::string>& PreferenceKeys();

// The window's size and its display's refresh rate.
Resolution Current();
Mode CurrentMode();
// A refresh rate of 0 means any.
void SetResolution(Resolution resolution, Mode mode);
// A window fills its display, without changing the display's mode; a full screen becomes the window that it was.
void ToggleFullScreen();
// What the window's display offers, and some upright sizes for a window; smallest first.
std::vector<Resolution> Resolutions();
// The desktop size of each display.
std::vector<Resolution> Displays();
int CurrentDisplay();

int VerticalSyncCount();
void SetVerticalSyncCount(int count);

} // namespace engine::Screen
