#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{

// A set of flags that grows when a flag beyond its end is set. Flag i is bit i % 8 of byte i / 8, in saves too.
class AutoResizeBitArray
{
public:
    explicit AutoResizeBitArray(int capacity = 0);
    explicit AutoResizeBitArray(std::vector<std::uint8_t> bytes);

    // Logs an error and gives nothing when the text is not Base64.
    static std::optional<AutoResizeBitArray> FromBase64(std::string_view text);
    std::string ToBase64() const;

    const std::vector<std::uint8_t>& Inner() const { return array; }
    int Length() const;

    // False for any index outside the set.
    bool operator[](int index) const;
    // Throws std::out_of_range for a negative index.
    void Set(int index, bool value = true);
    void SetAll(bool value);
    void Resize(int newSize);

    AutoResizeBitArray operator|(const AutoResizeBitArray& other) const;

private:
    std::vector<std::uint8_t> array;
};

} // namespace heartwick
