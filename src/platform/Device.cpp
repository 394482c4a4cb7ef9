/*
 * Reads facts about the machine from the system and the environment, and keeps the installation's
 * id in a file. The two language queries parse the same variable and divide the results by length,
 * so at most one of them gives an answer: LANG=pt_BR.UTF-8 suits CurrentLocale, LANG=french suits
 * SystemLanguage.
 */
#include "platform/Device.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

#include <cstdlib>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform::Device
{
namespace
{
// Not from the game's source of chance, which can be seeded, nor from GLib's identifiers, which are not meant to be
// unguessable: the back-end takes this id as the player's login, so it comes from the system's random device.
std::string RandomId()
{
    // Four 32-bit draws, each padded to eight digits, make 32 hexadecimal characters.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

// language[_COUNTRY][.encoding][@variant]
std::optional<Locale> ParseLocale(std::string_view text)
{
    // For "pt_BR.UTF-8" the cut at the dot leaves "pt_BR", which splits into "pt" and "BR";
    // without a dot or an @ the whole text is kept.
    const std::vector<std::string> parts = engine::Split(text.substr(0, text.find_first_of(".@")), '_');
    if (parts[0].empty() || parts[0] == "C" || parts[0] == "POSIX")
        return std::nullopt;
    return Locale{parts[0], parts.size() > 1 ? parts[1] : ""};
}

bool IsLanguageCode(std::string_view language)
{
    constexpr std::size_t longestCode = 3;
    return language.size() <= longestCode;
}

std::string_view LocaleVariable()
{
    // The first non-empty variable wins; an LC_ALL that is set but empty passes the search on to
    // LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}
} // namespace

std::string UniqueId()
{
    const std::filesystem::path file = engine::Application::DataFolder() / "device-id";
    const std::string stored(engine::Trim(engine::ReadFile(file).value_or("")));
    if (!stored.empty())
        return stored;

    // Static, so that if the file cannot be written, later calls in this run still return the same
    // id.
    static const std::string fresh = RandomId();
    if (!engine::WriteFileAtomically(file, fresh + "\n", engine::FileAccess::OwnerOnly))
        engine::Log::Error("Could not write {}: the next start will sign in as a new player.", file.string());
    return fresh;
}

std::string Model()
{
    return fmt::format("PC ({})", System().machine);
}

std::string OperatingSystem()
{
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::uint64_t MemoryMebibytes()
{
    // The shift by 20 turns bytes into mebibytes: 2097152 pages of 4096 bytes give 8192.
    return static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20;
}

std::optional<Locale> CurrentLocale()
{
    const std::optional<Locale> locale = ParseLocale(LocaleVariable());
    return locale && IsLanguageCode(locale->Language) ? locale : std::nullopt;
}

std::optional<std::string> SystemLanguage()
{
    const std::optional<Locale> locale = ParseLocale(LocaleVariable());
    return locale && !IsLanguageCode(locale->Language) ? std::optional(locale->Language) : std::nullopt;
}

std::optional<int> ApiLevel()
{
    return GetConfig().ApiLevel;
}
} // namespace platform::Device
