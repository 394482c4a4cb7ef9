#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick::DebugRules
{

// The longest press on the menu's button that still opens the menu.
inline constexpr float TapSeconds = 0.15f;
inline constexpr float RowWidth = 900;
inline constexpr float RowSpacing = 5;
inline constexpr float PopupGap = 25;

// A release this long after the press opens the menu; a longer one only moved the button.
bool IsTap(double pressedAt, double releasedAt);

// How many empty cells stand before the two danger-zone buttons, so that they start a row of the two-column grid.
int DangerZoneSpacers(int mainPanelButtons);

// The width of each of `count` objects placed side by side in one row.
float RowItemWidth(int count);

// An event id typed by a tester: a 16-bit number, and not below zero.
std::optional<std::int16_t> ParseEventId(std::string_view text);

// The short date that testers read: M/d/yyyy.
std::string ShortDate(engine::DateTime date);

// The frames a second shown by the counter, rounded to the nearest whole number, halves to even.
int FramesPerSecond(int frames, float seconds);

// Temporary popups stack upwards while earlier ones are still on screen.
struct PopupStack
{
    int Count = 0;
    float NextY = 0;

    // Where the next popup's dialog of this height goes.
    float Place(float dialogHeight);
    void Remove() { Count -= 1; }
};

} // namespace heartwick::DebugRules
