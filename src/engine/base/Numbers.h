/*
 * Converts and combines numbers with a defined result where plain C++ would overflow. The
 * conversions test the range before they cast. Wrapping arithmetic goes through 64-bit unsigned
 * values, while saturating arithmetic uses the compiler's overflow builtins and then picks a limit
 * by sign.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Conversions and arithmetic at the edge of a type's range, none of it undefined.
namespace engine
{

// Truncates toward zero and stops at the type's limits. NaN gives 0.
template <std::integral To>
constexpr To SaturateCast(double value)
{
    using Limits = std::numeric_limits<To>;
    // NaN is the one value unequal to itself. Both range tests below are false for it, so it would
    // reach the cast.
    if (value != value)
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // Equality must stop here too: the maximum of int64_t becomes 2^63 as a double, one more than
    // the type holds.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<To>(value);
}

// Narrows to single precision; what is too large becomes infinite.
constexpr float ToFloat(double value)
{
    using Limits = std::numeric_limits<float>;
    if (value > Limits::max())
        return Limits::infinity();
    if (value < Limits::lowest())
        return -Limits::infinity();
    return static_cast<float>(value);
}

template <std::integral T>
constexpr T WrappingAdd(T a, std::type_identity_t<T> b)
{
    // Unsigned sums wrap and the cast keeps the low bits: for int32_t, 2147483647 + 1 gives
    // -2147483648.
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingSubtract(T a, std::type_identity_t<T> b)
{
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingMultiply(T a, std::type_identity_t<T> b)
{
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both signs agree, so the sign of b gives the direction.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // A product with zero can't overflow, so equal signs here mean too large and unequal ones too
    // small.
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The 32-bit mask of a bit whose index wraps at 32.
constexpr std::int32_t Bit32(int index)
{
    // Index 33 gives 2, and -1 gives bit 31, the sign bit.
    return static_cast<std::int32_t>(1U << (index & 31));
}

inline double RoundHalfToEven(double value)
{
    // Follows the current rounding mode, which is to even by default: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
constexpr float Lerp(float from, float to, float share)
{
    return from + (to - from) * Clamp01(share);
}

} // namespace engine
