#pragma once

#include <cstdint>

namespace heartwick
{

// How a character joins the roster. A character has one of these; a mask of several serves for tests.
enum class GirlType : std::uint32_t
{
    None = 0,
    Core = 1,
    DLC = 2,
    LTE = 4,
    MobileEdgeCase = 8,
    Kitsune = 16,
    PES = 32,
    Virevidozure = 64,
};

constexpr GirlType operator|(GirlType left, GirlType right)
{
    return static_cast<GirlType>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

constexpr bool IsAnyOf(GirlType type, GirlType mask)
{
    return (static_cast<std::uint32_t>(type) & static_cast<std::uint32_t>(mask)) != 0;
}

} // namespace heartwick
