#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Facts about the machine that the game runs on.
namespace platform::Device
{
inline constexpr std::string_view Kind = "Desktop";
inline constexpr std::string_view OperatingSystemFamily = "Linux";

struct Locale
{
    std::string Language;
    std::string Country;
};

// The secret that signs this installation in; never log it. It has a file of its own, so it survives an emptied save.
std::string UniqueId();
std::string Model();
std::string OperatingSystem();
std::uint64_t MemoryMebibytes();
// Nothing where the environment gives no language code.
std::optional<Locale> CurrentLocale();
// The language's name, where the environment spells it out in place of a code, as in LANG=french.
std::optional<std::string> SystemLanguage();
// A phone's system API level, which a desktop does not have.
std::optional<int> ApiLevel();
} // namespace platform::Device
