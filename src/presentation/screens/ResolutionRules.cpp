/*
 * Works out which sizes the graphics dialog may offer and which entry suits the screen. These are
 * plain functions of their arguments, without state.
 */
#include "presentation/screens/ResolutionRules.h"

#include <algorithm>
#include <ranges>

namespace heartwick
{

using engine::Screen::Mode;
using engine::Screen::Resolution;

std::string SizeText(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

bool FitsInWindow(const Resolution& size, const Resolution& display)
{
    // Both sides must be strictly smaller: on 1920x1080, 1600x900 fits, but 1920x1000 does not.
    return size.Width < display.Width && size.Height < display.Height;
}

std::vector<ScreenSize> SizesOnOffer(const std::vector<Resolution>& resolutions, Mode mode, const Resolution& display)
{
    std::vector<ScreenSize> sizes;
    for (const Resolution& offered : resolutions)
    {
        const bool exceedsDisplay = offered.Width > display.Width || offered.Height > display.Height;
        if ((mode == Mode::Windowed && !FitsInWindow(offered, display)) ||
            (mode == Mode::FullScreenWindow && exceedsDisplay))
            continue;
        auto size = std::ranges::find_if(sizes, [&](const ScreenSize& known) {
            return known.Width == offered.Width && known.Height == offered.Height;
        });
        // Sizes keep the order of their first appearance, and repeats only add a rate: 1920x1080
        // at 60 and at 144 becomes one size with two rates. The iterator is renewed because
        // inserting may move the vector's storage.
        if (size == sizes.end())
            size = sizes.insert(size, {offered.Width, offered.Height, {}});
        size->RefreshRates.push_back(offered.RefreshRate);
    }
    return sizes;
}

Resolution LargestWindow(const std::vector<Resolution>& resolutions, const Resolution& display)
{
    // Takes the last entry that fits, which is the largest only if the list rises in size.
    for (const Resolution& offered : resolutions | std::views::reverse)
        if (FitsInWindow(offered, display))
            return {offered.Width, offered.Height, 0};
    return {display.Width, display.Height, 0};
}

int NearestRate(const std::vector<int>& rates, int wanted)
{
    // A tie goes to the earlier rate, and an empty list gives 0.
    return static_cast<int>(
        std::ranges::min_element(rates, {}, [wanted](int rate) { return std::abs(rate - wanted); }) - rates.begin());
}

} // namespace heartwick
