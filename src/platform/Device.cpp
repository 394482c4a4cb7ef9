#include "platform/Device.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

#include <cstdlib>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform::Device
{
namespace
{
// Not from the game's source of chance, which can be seeded.
std::string RandomId()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

std::string_view LocaleVariable()
{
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
    return static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20;
}

std::optional<Locale> CurrentLocale()
{
    // language[_COUNTRY][.encoding][@variant]
    const std::string_view variable = LocaleVariable();
    const std::vector<std::string> parts = engine::Split(variable.substr(0, variable.find_first_of(".@")), '_');
    if (parts[0].empty() || parts[0] == "C" || parts[0] == "POSIX")
        return std::nullopt;
    return Locale{parts[0], parts.size() > 1 ? parts[1] : ""};
}

std::optional<int> ApiLevel()
{
    return std::nullopt;
}
} // namespace platform::Device
