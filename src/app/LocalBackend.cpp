/*
 * Runs the back-end inside the game's process, with settings drawn from the game's own. `running`
 * owns the server, while `reachable` is the wanted state and is kept apart from it, so that it can
 * be set when there is no server yet.
 */
#include "app/LocalBackend.h"

#include "app/Game.h"
#include "core/Prelude.h"
#include "engine/app/Application.h"
#include "platform/Config.h"
#include "server/Server.h"

namespace heartwick::LocalBackend
{
namespace
{
std::unique_ptr<server::Server> running;
bool reachable = true;

server::Time Now()
{
    const std::chrono::duration<double> sinceEpoch(Clock::UtcNow().UnixSeconds());
    return server::Time(std::chrono::round<std::chrono::milliseconds>(sinceEpoch));
}

server::Settings SettingsFor(const platform::Config& config)
{
    server::Settings settings;
    settings.DataDir = Application::DataFolder() / "server";
    // The last resource folder is the assets folder, as `FindFolders` lists it after the
    // content's.
    settings.RulesDir = FindFolders().Resources.back() / "backend";
    settings.ContentDir = Application::ContentFolder() / "server";
    settings.Maintenance = config.Maintenance;
    settings.TestDevices = config.TestDevice;
    settings.ManifestHash = config.ManifestHash;
    settings.UpdatePrompt = config.UpdatePrompt;
    settings.EventPopups = config.EventPopups;
    settings.Now = Now;
    return settings;
}
} // namespace

void Start()
{
    platform::Config& config = platform::GetConfig();
    // One address given alone still needs the server: with only `BackendUrl` set, it supplies the
    // content.
    if (running || config.NoBackend || (!config.BackendUrl.empty() && !config.AssetUrl.empty()))
        return;

    // The game plays without a back-end, so one that can't start is only logged.
    Log::Guard("The built-in back-end could not start", [&] {
        auto server = std::make_unique<server::Server>(SettingsFor(config));
        server->Start();
        if (config.BackendUrl.empty())
            config.BackendUrl = server->BackendUrl();
        if (config.AssetUrl.empty())
            config.AssetUrl = server->ContentUrl();
        // Reached only when the start succeeded; an exception before it destroys the new server
        // and leaves `running` empty.
        running = std::move(server);
        // Applies a choice made before the start. If that was false, the server stops again here,
        // with its addresses already noted.
        SetReachable(reachable);
    });
}

void SetReachable(bool value)
{
    reachable = value;
    if (running && reachable)
        running->Start();
    else if (running)
        running->Stop();
}

void Stop()
{
    running.reset();
}

} // namespace heartwick::LocalBackend
