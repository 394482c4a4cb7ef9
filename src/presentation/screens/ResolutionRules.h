#pragma once

#include "engine/app/Screen.h"

#include <string>
#include <vector>

namespace heartwick
{

// A size that the graphics dialog offers, with the refresh rates that the screen has at it.
struct ScreenSize
{
    int Width = 0;
    int Height = 0;
    std::vector<int> RefreshRates;

    bool operator==(const ScreenSize&) const = default;
};

// "1920x1080"
std::string SizeText(int width, int height);
bool FitsInWindow(const engine::Screen::Resolution& size, const engine::Screen::Resolution& display);

// A window must be smaller than the display, and a full-screen window no larger.
std::vector<ScreenSize> SizesOnOffer(const std::vector<engine::Screen::Resolution>& resolutions,
                                     engine::Screen::Mode mode, const engine::Screen::Resolution& display);
// The last size that a window can have, or else the display's own.
engine::Screen::Resolution LargestWindow(const std::vector<engine::Screen::Resolution>& resolutions,
                                         const engine::Screen::Resolution& display);
// The index of the rate nearest to the wanted one; the first of two that are as near.
int NearestRate(const std::vector<int>& rates, int wanted);

} // namespace heartwick
