#pragma once

#include <cstdint>

namespace heartwick
{

// The named love levels. Love goes on past the last name, so it is held as a number, and these convert to one:
// `girl.Love() >= LoveLevel::Lover`.
struct LoveLevel
{
    enum : std::int32_t
    {
        Adversary,
        Acquaintance,
        Frenemy,
        Friendzoned,
        Awkward_Besties,
        Crush,
        Sweetheart,
        Boyfriend,
        Lover,
        MaxLover,
    };
};

// The top of the endless levels, which only the main universe has.
inline constexpr int HighestEndlessLevel = 108;

} // namespace heartwick
