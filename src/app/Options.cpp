/*
 * Binds the options of the command line and the configuration file to the fields of the shared
 * `platform::Config`, so parsing fills the settings directly. `AddGameOptions` has to prepare the
 * app before `ParseOptions` runs on it. A parse that ends the run, whether by an error or a call
 * for help, comes back as an exit code, and an empty result means that the game can go on.
 */
#include "app/Options.h"

#include "platform/Config.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

namespace heartwick
{
namespace
{

// Options given the same group text are listed together under it in the help.
constexpr const char* BackendGroup = "The built-in back-end";
constexpr const char* PhoneGroup = "Stand-ins for a phone's services";
// How the option library words a setting of the file that it does not know.
constexpr std::string_view UnknownSettingPrefix = "INI was not able to parse ";

// The library keeps references to these fields and writes to them during the parse, so `config`
// must live at least that long. A field whose option is not given keeps its value.
void AddPlayerOptions(CLI::App& app, platform::Config& config)
{
    // Left empty, the folder is chosen later by `ChooseDataFolder`, so the default is spelled out
    // in the help text.
    app.add_option("--data-dir", config.DataDir, "Where the save lives (default: $XDG_DATA_HOME/heartwick)");
    // Only this and `--asset-url` together keep the built-in server from starting.
    app.add_option("--backend-url", config.BackendUrl, "A back-end to use in place of the built-in one");
    app.add_option("--asset-url", config.AssetUrl, "A content server to use in place of the built-in one");
    app.add_flag("--no-backend", config.NoBackend, "Play without any back-end");
    app.add_flag("--verbose", config.Verbose, "Print the whole log, not only warnings and errors");
    app.add_option("--content-dir", config.ContentDir, "The built content (default: where the game is installed)");
    // The name without dashes makes the option positional as well, so a bare address does the same
    // as `--link` before it.
    app.add_option("link,--link", config.DeepLink, "A deep link, such as https://heartwick.example/?p=jobs");
}

void AddBackendOptions(CLI::App& app, platform::Config& config)
{
    app.add_option("--telemetry-url", config.TelemetryUrl, "A telemetry relay to use in place of the back-end's")
        ->group(BackendGroup);
    app.add_flag("--maintenance", config.Maintenance, "Start the built-in back-end in maintenance")
        ->group(BackendGroup);
    app.add_flag("--test-device", config.TestDevice, "Have the built-in back-end mark this as a test device")
        ->group(BackendGroup);
    app.add_option("--manifest-hash", config.ManifestHash, "The override manifest that the built-in back-end names")
        ->group(BackendGroup);
    // The help shows the value that the field holds at this moment.
    app.add_option("--event-popups", config.EventPopups, "Whether the built-in back-end announces event popups")
        ->capture_default_str()
        ->group(BackendGroup);
    app.add_option("--update-prompt", config.UpdatePrompt, "Have the built-in back-end ask for an update: 1 or 2")
        ->group(BackendGroup);
}

void AddPhoneOptions(CLI::App& app, platform::Config& config)
{
    // Takes the finished option, so defaults and checks are chained inside the call and the group
    // is put on last.
    const auto phone = [](CLI::Option* option) { option->group(PhoneGroup); };
    phone(app.add_option("--site-url", config.SiteUrl, "The site that holds the terms of use and the privacy policy"));
    phone(app.add_option("--url-opener", config.UrlOpener, "The program that opens web and mail addresses"));
    phone(app.add_option("--social-url", config.SocialUrl, "The maker's page on social media"));
    phone(app.add_option("--contacts-unlocked-token", config.ContactsUnlockedToken,
                         "An event token of the attribution account"));
    phone(app.add_option("--games-services-code", config.GamesServicesCode,
                         "A secret that stands in for a games account"));
    phone(app.add_option("--first-purchase-token", config.FirstPurchaseToken,
                         "The attribution token of a first purchase"));
    phone(app.add_option("--support-email", config.SupportEmail,
                         "Where players are told to write about a failed purchase"));
    phone(app.add_option("--placeholder-token", config.PlaceholderToken, "The token that a token reset installs"));
    phone(app.add_option("--authorized-host", config.AuthorizedHost, "The domain whose deep links are followed"));
    phone(app.add_option("--store-listing-id", config.StoreListingId, "The game's id in the app store"));
    phone(app.add_option("--api-level", config.ApiLevel, "The Android SDK level that the game reports")
              ->capture_default_str());
    // The words are compared exactly, so "None" or a misspelling fails the parse instead of
    // reaching the game.
    phone(app.add_option("--ad-fill", config.AdFill, "How the ad network answers: normal, none, fail or stall")
              ->check(CLI::IsMember({"normal", "none", "fail", "stall"})));
    phone(app.add_option("--ad-unit", config.AdUnitId, "The ad unit asked when the back-end names none"));
    phone(app.add_option("--notification-bus", config.NotificationBus, "Where notifications are shown: session or none")
              ->check(CLI::IsMember({"session", "none"})));
    phone(app.add_option("--notification-scheduler", config.NotificationScheduler,
                         "The program that makes timers for later notifications; empty for none"));
    phone(app.add_option("--notification-sender", config.NotificationSender, "The program that such a timer runs"));
    phone(app.add_option("--notification-timer-stopper", config.NotificationTimerStopper,
                         "The program that stops such timers"));
}

} // namespace

void AddGameOptions(CLI::App& app, const std::filesystem::path& defaultConfig)
{
    platform::Config& config = platform::GetConfig();
    CLI::Option* file = app.set_config("--config", "", "A file of settings, one \"name = value\" a line");
    // The default is named only when the file is there, so a player without one needs no
    // `--config`. An empty path means that there is no default place.
    if (std::error_code error; !defaultConfig.empty() && std::filesystem::is_regular_file(defaultConfig, error))
        file->default_str(defaultConfig.string());
    // A misspelt name in the file then stops the start, with the message that `ParseOptions`
    // words, instead of being passed over.
    app.allow_config_extras(CLI::config_extras_mode::error);
    AddPlayerOptions(app, config);
    AddBackendOptions(app, config);
    AddPhoneOptions(app, config);
}

// Gives the place where the file belongs, whether or not it exists, and an empty path when the
// environment names no place. `CheckApart` words its advice by that difference.
std::filesystem::path DefaultConfigFile()
{
    namespace fs = std::filesystem;
    const fs::path file = fs::path("heartwick") / "heartwick.conf";
    // A relative path counts as unset, as it would depend on the folder the game was started from.
    // With /tmp/conf the result is /tmp/conf/heartwick/heartwick.conf.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); configHome && fs::path(configHome).is_absolute())
        return configHome / file;
    // An empty HOME would make the path relative too.
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / file;
    return {};
}

// The library reports a call for `--help` as a `ParseError` as well, for which `exit` prints the
// help and gives 0. So a result of 0 still means that the run ends here.
std::optional<int> ParseOptions(CLI::App& app, int argc, const char* const* argv)
{
    try
    {
        app.parse(argc, argv);
        return std::nullopt;
    }
    catch (const CLI::ConfigError& error)
    {
        // `ConfigError` is a kind of `ParseError`, so its handler must stand before the general
        // one. The view points into `error` and is good only inside this handler.
        const std::string_view message = error.what();
        // Other faults in the file, and any wording that lacks the prefix, are left to the
        // library's own message.
        if (!message.starts_with(UnknownSettingPrefix))
            return app.exit(error);
        // Cutting the prefix leaves what the library could not place: "INI was not able to parse
        // colour" becomes "colour".
        fmt::print(stderr, "The configuration file has a setting that is no option: {}\nRun with --help to see them.\n",
                   message.substr(UnknownSettingPrefix.size()));
        // The code is the one that `app.exit` would return, so only the wording differs.
        return error.get_exit_code();
    }
    catch (const CLI::ParseError& error)
    {
        return app.exit(error);
    }
}

} // namespace heartwick
