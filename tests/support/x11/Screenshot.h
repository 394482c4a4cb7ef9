#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace heartwick
{

// What an X display shows, as 0xRRGGBB.
struct Screenshot
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// Its own folder keeps the X library's macros out of the other files that are compiled as one.
Screenshot ShootDisplay(const std::string& display);
// Gives the keyboard to the top window of that name; false when there is none. This finds the library's message boxes,
// which xdotool's search passes over.
bool FocusWindowNamed(const std::string& display, const std::string& name);

} // namespace heartwick
