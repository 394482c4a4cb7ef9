/*
 * Holds the menu's small calculations, apart from any scene object: taps, layout sizes, typed ids,
 * dates, frame rates and popup positions. Only PopupStack keeps state between calls.
 */
#include "devmenu/DebugRules.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace heartwick::DebugRules
{

bool IsTap(double pressedAt, double releasedAt)
{
    // Compared in single precision, as the times were kept, so that exactly 0.15 s still counts.
    return static_cast<float>(releasedAt - pressedAt) <= TapSeconds;
}

int DangerZoneSpacers(int mainPanelButtons)
{
    // Five buttons and 3 spacers fill four rows of two, as do six buttons and 2 spacers.
    return mainPanelButtons % 2 == 1 ? 3 : 2;
}

float RowItemWidth(int count)
{
    // Spacing is taken off once per object: three objects get (900 - 15) / 3 = 295 each.
    return count > 0 ? (RowWidth - RowSpacing * static_cast<float>(count)) / static_cast<float>(count) : RowWidth;
}

std::optional<std::int16_t> ParseEventId(std::string_view text)
{
    std::int16_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // "32767" is the highest id taken; "32768", "-1", "7a" and an empty text give none.
    if (error != std::errc{} || end != text.data() + text.size() || id < 0)
        return std::nullopt;
    return id;
}

std::string ShortDate(engine::DateTime date)
{
    return fmt::format("{}/{}/{}", date.Month(), date.Day(), date.Year());
}

int FramesPerSecond(int frames, float seconds)
{
    if (seconds <= 0)
        return 0;
    return static_cast<int>(std::nearbyint(static_cast<float>(frames) / seconds));
}

float PopupStack::Place(float dialogHeight)
{
    // An empty stack starts afresh. Two dialogs of height 100 go to 25 and then to 25 + 100 + 25 =
    // 150.
    if (Count == 0)
        NextY = dialogHeight / 4;
    const float y = NextY;
    Count += 1;
    NextY += dialogHeight + PopupGap;
    return y;
}

} // namespace heartwick::DebugRules
