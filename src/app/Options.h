#pragma once

#include <filesystem>
#include <optional>

namespace CLI
{
class App;
}

namespace heartwick
{

// Binds every setting of `platform::Config` to an option, which can also stand in the configuration file: first the
// player's, then those of the built-in back-end, then those that stand in for a phone's services. A setting that the
// file names and no option has is refused. `defaultConfig`, when the file exists, is read without being named.
void AddGameOptions(CLI::App& app, const std::filesystem::path& defaultConfig = {});

// The player's own configuration file: heartwick/heartwick.conf in $XDG_CONFIG_HOME, or else in ~/.config.
std::filesystem::path DefaultConfigFile();

// Reads the command line. Gives the exit code when the program is to end at once: after --help or --version, or when
// an option or a setting is wrong, which it names.
std::optional<int> ParseOptions(CLI::App& app, int argc, const char* const* argv);

} // namespace heartwick
