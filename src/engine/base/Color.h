/*
 * A plain value type for colours, built from floats, bytes or hex text and combined by
 * multiplication.
 */
#pragma once

#include <optional>
#include <string_view>

namespace engine
{

// A colour with channels from 0 to 1, opaque white by default.
struct Color
{
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 255 to 1 and 0 to 0. Values outside that range aren't clamped.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Tints channel by channel: white changes nothing, and an alpha of 0.5 times 0.5 gives 0.25.
    constexpr Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float share);

} // namespace engine
