#include "core/save/SaveText.h"

#include "core/data/Table.h"
#include "core/format/Numbers.h"
#include "core/save/StoredValues.h"

#include <lzf.h>

#include <algorithm>
#include <bit>
#include <cerrno>

namespace heartwick::SaveText
{
namespace
{

constexpr std::string_view PackedMarker = "lzfc";
constexpr std::string_view SectionMarker = "::";
// A late game is a few dozen kilobytes; anything that unpacks beyond this is not a save.
constexpr std::size_t LargestPlainSize = 16 << 20;
// The one zero that is written out: leaving it out would read back as "not chosen yet".
constexpr std::string_view KeptZero = "SkillGender";

struct ValueText
{
    std::string operator()(int value) const { return std::to_string(value) + 'i'; }
    std::string operator()(float value) const { return FormatGeneral(value) + 'f'; }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(double value) const { return StoredValues::DoubleText(value); }
};

// Opens the name's section when it is not the open one, and returns the rest of the name.
std::string_view ShrinkKey(std::string_view name, std::span<const std::string> sections, std::string_view& openSection,
                           std::string& text)
{
    const auto found =
        std::ranges::find_if(sections, [name](const std::string& prefix) { return name.starts_with(prefix); });
    const std::string_view section = found == sections.end() ? std::string_view() : *found;
    if (section.empty() || section != openSection)
        text.append(SectionMarker).append(section) += '\n';
    openSection = section;
    return name.substr(section.size());
}

template <typename Number>
PrefValue NumberBeforeSuffix(std::string_view value)
{
    if (const auto number = ParseNumber<Number>(value.substr(0, value.size() - 1)))
        return *number;
    return std::string(value);
}

std::optional<PrefValue> ParseValue(std::string_view name, std::string_view value)
{
    if (value.ends_with('f'))
        return NumberBeforeSuffix<float>(value);
    if (value.ends_with('i'))
        return NumberBeforeSuffix<int>(value);
    if (!name.starts_with("Hobby") || !name.ends_with("TimeL"))
        return std::string(value);
    if (const auto ticks = ParseNumber<std::int64_t>(value))
        return *ticks;
    Log::Warning("PlayerPrefs {} contained {}", name, value);
    return std::nullopt;
}

std::optional<std::string> Decompress(std::string_view packed)
{
    if (packed.empty())
        return std::string();
    // The stream does not say how long its text is, so the room grows until the text fits.
    for (std::size_t room = 64 << 10; room <= LargestPlainSize; room *= 4)
    {
        std::string plain(room, '\0');
        errno = 0;
        const unsigned size = lzf_decompress(packed.data(), static_cast<unsigned>(packed.size()), plain.data(),
                                             static_cast<unsigned>(room));
        if (size > 0)
        {
            plain.resize(size);
            // LZF cannot tell a stream that was cut between two of its runs, but the last line can.
            if (plain.back() != '\n' && plain.back() != '\r')
                return std::nullopt;
            return plain;
        }
        if (errno != E2BIG)
            break;
    }
    return std::nullopt;
}

// Almost any word is valid Base64, so the bytes must also look like text before they may replace a game.
bool IsUtf8Text(std::string_view bytes)
{
    int awaited = 0;
    for (const unsigned char byte : bytes)
    {
        const int ones = std::countl_one(byte);
        if ((ones == 1) != (awaited > 0) || ones > 4 || byte == 0)
            return false;
        awaited = ones == 1 ? awaited - 1 : std::max(ones - 1, 0);
    }
    return awaited == 0;
}

} // namespace

std::string Write(const PrefMap& values, std::span<const std::string> sections)
{
    std::string text;
    std::string_view openSection;
    for (const auto& [name, value] : values)
    {
        const int* number = std::get_if<int>(&value);
        if (name.find(PlayerPrefs::DoNotBackupPrefix) != std::string::npos ||
            (number && *number == 0 && name != KeptZero))
            continue;
        const std::string valueText = std::visit(ValueText{}, value);
        if (valueText.find_first_of("\r\n") != std::string::npos)
        {
            Log::Warning("The saved value {} holds a line break and cannot be exported.", name);
            continue;
        }
        const std::string_view key = ShrinkKey(name, sections, openSection, text);
        text += key;
        // A bare key means 1, unless the key is empty: an empty line would end the save.
        if (!number || *number != 1 || key.empty())
            (text += ':') += valueText;
        text += '\n';
    }
    return text;
}

PrefMap Parse(std::string_view plain)
{
    PrefMap values;
    std::string section;
    for (std::string_view line = TakeLine(plain); !line.empty(); line = TakeLine(plain))
    {
        if (line.starts_with(SectionMarker))
        {
            section = line.substr(SectionMarker.size());
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string name = section + std::string(line.substr(0, colon));
        auto value = colon == std::string_view::npos ? PrefValue(1) : ParseValue(name, line.substr(colon + 1));
        if (value && !values.emplace(Trim(name), std::move(*value)).second)
            Log::Warning("The save names {} twice; its first value is kept.", name);
    }
    return values;
}

std::string Pack(std::string_view plain)
{
    // Text that does not compress grows by one byte in 32.
    std::string packed(plain.size() + plain.size() / 16 + 64, '\0');
    packed.resize(plain.empty() ? 0
                                : lzf_compress(plain.data(), static_cast<unsigned>(plain.size()), packed.data(),
                                               static_cast<unsigned>(packed.size())));
    return std::string(PackedMarker) + ToBase64(packed);
}

std::optional<std::string> Unpack(std::string_view text)
{
    const bool isPacked = text.starts_with(PackedMarker);
    std::optional<std::string> bytes = FromBase64(isPacked ? text.substr(PackedMarker.size()) : text);
    if (bytes && isPacked)
        bytes = Decompress(*bytes);
    if (bytes && !IsUtf8Text(*bytes))
        return std::nullopt;
    return bytes;
}

} // namespace heartwick::SaveText
