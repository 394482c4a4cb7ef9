#pragma once

#include "driver/Driver.h"

namespace heartwick
{

// The bot's only way to change the game: taps at a person's speed, waiting, and going away.
class Hands
{
public:
    static constexpr double TapSeconds = 0.4;

    explicit Hands(Driver& game) : driver(game) {}

    // False when the node stays out of reach, as it does when a popup has just come up.
    // Throws when that has happened too often in one sitting to be chance.
    bool Tap(Node& node, double seconds = TapSeconds);
    bool Tap(std::string_view path, double seconds = TapSeconds);
    // Taps a tab of the bottom bar, unless its panel shows already.
    bool Open(std::string_view panel, std::string_view tab);
    void PassTitle();
    void Wait(double seconds) { driver.Frame(seconds); }
    // Short frames, because a picture that is being loaded needs several.
    void WaitForPictures() { driver.Wait(0.5); }
    void GoAway(double seconds);

    bool Sees(std::string_view path) const { return driver.IsShown(path); }
    bool CanReach(std::string_view path) const;
    long Taps() const { return taps; }

private:
    void Miss(std::string_view path, std::string_view reason);

    Driver& driver;
    long taps = 0;
    int missesThisSitting = 0;
};

} // namespace heartwick
