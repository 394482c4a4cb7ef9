#pragma once

namespace CLI
{
class App;
}

namespace heartwick
{

// Binds every setting of `platform::Config` to an option, which can also stand in the configuration file.
void AddGameOptions(CLI::App& app);

} // namespace heartwick
