/*
 * Runs the server as a program of its own until SIGINT or SIGTERM arrives. The settings start with
 * a checkout's folders, which an installation's replace where there is one; the configuration file
 * and then the command line have the last word. The server lives inside the `try` block, so waking
 * from `sigwait` leads straight to its destructor.
 */
#include "Server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{
constexpr int DefaultPort = 8420;

namespace fs = std::filesystem;

// Installed, the server finds the game's rules and content under its prefix, and keeps its data in the player's data
// home. From a checkout it runs in the checkout's folder.
void UseInstalledFolders(server::Settings& settings)
{
    std::error_code error;
    const fs::path shared =
        (fs::read_symlink("/proc/self/exe", error).parent_path() / HEARTWICK_SHARE_FROM_PROGRAMS).lexically_normal();
    // `error` may still hold the failure to read the link, so it is tested before the directory
    // check uses it again. Without a content folder there, the checkout's settings stand.
    if (error || !fs::is_directory(shared / "content", error))
        return;
    settings.RulesDir = shared / "assets/backend";
    settings.ContentDir = shared / "content/server";
    // A relative XDG_DATA_HOME counts as unset. When HOME is of no use either, `DataDir` stays as
    // it was.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        settings.DataDir = fs::path(dataHome) / "heartwick-server";
    else if (const char* home = std::getenv("HOME"); home && *home)
        settings.DataDir = fs::path(home) / ".local/share/heartwick-server";
}

// Threads inherit the mask, so it must be set before the server starts any.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // `sigwait` needs its signals blocked. Unblocked, they would by default end the process at
    // once, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}
} // namespace

int main(int argc, char** argv)
{
    server::Settings settings;
    settings.DataDir = "build/server-data";
    settings.RulesDir = "assets/backend";
    settings.ContentDir = "build/content/server";
    settings.Port = DefaultPort;
    UseInstalledFolders(settings);

    CLI::App app("Heartwick's back-end and content server.");
    // Holds for options added after it, and makes the help show each setting's value as it stands
    // now. So the folders must be settled before this.
    app.option_defaults()->always_capture_default();
    app.set_config("--config", "", "Read these options from a file");
    app.add_option("--data-dir", settings.DataDir, "Where the database, the signing key and the telemetry log live");
    app.add_option("--rules-dir", settings.RulesDir, "The catalogue, title data, coupons and purchases");
    app.add_option("--content-dir", settings.ContentDir, "The packages and manifests to serve");
    app.add_option("--host", settings.Host, "The address to listen on");
    app.add_option("--port", settings.Port, "The port to listen on; 0 picks a free one");
    app.add_option("--manifest-hash", settings.ManifestHash, "The override manifest that games should use");
    app.add_flag("--maintenance", settings.Maintenance, "Answer every operation with the maintenance error");
    app.add_flag("--test-devices", settings.TestDevices, "Mark every device as a test device");
    app.add_option("--event-popups", settings.EventPopups, "Whether the event record lists its popups")
        ->capture_default_str();
    app.add_option("--update-prompt", settings.UpdatePrompt, "Ask games to update: 1 when they like, 2 at once");
    // Returns from `main` on a bad option, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try
    {
        const sigset_t stopSignals = BlockStopSignals();
        server::Server server(settings);
        server.Start();
        std::printf("Play with --backend-url %s --asset-url %s\n", server.BackendUrl().c_str(),
                    server.ContentUrl().c_str());
        // Output to a pipe or file is buffered, and the line would otherwise stay there for as
        // long as `sigwait` blocks.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
