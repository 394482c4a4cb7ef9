#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace heartwick
{
// One version of a package.
struct AssetHash
{
    std::string Parent;
    std::string Hash;
    std::int64_t Size = 0;
    bool BuiltIn = false;

    // An empty or all-zero hash stands for "no particular version".
    bool IsZero() const { return Hash.find_first_not_of('0') == std::string::npos; }
    std::string ToString() const;

    bool operator==(const AssetHash&) const = default;
};

bool IsHexadecimal(std::string_view text);
} // namespace heartwick
