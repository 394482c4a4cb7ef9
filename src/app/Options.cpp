#include "app/Options.h"

#include "platform/Config.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace heartwick
{

void AddGameOptions(CLI::App& app)
{
    platform::Config& config = platform::GetConfig();
    app.set_config("--config", "", "A file of settings, one \"name = value\" a line");
    app.add_option("--data-dir", config.DataDir, "Where the save lives (default: $XDG_DATA_HOME/heartwick)");
    app.add_option("--content-dir", config.ContentDir, "The built content (default: beside the program's folder)");
    app.add_option("--backend-url", config.BackendUrl, "A back-end to use in place of the built-in one");
    app.add_option("--asset-url", config.AssetUrl, "A content server to use in place of the built-in one");
    app.add_flag("--no-backend", config.NoBackend, "Play without any back-end");
    app.add_option("--site-url", config.SiteUrl, "The site that holds the terms of use and the privacy policy");
    app.add_option("--url-opener", config.UrlOpener, "The program that opens web and mail addresses");
    app.add_option("--social-url", config.SocialUrl, "The maker's page on social media");
    app.add_option("--contacts-unlocked-token", config.ContactsUnlockedToken,
                   "An event token of the attribution account");
    app.add_option("--telemetry-url", config.TelemetryUrl, "A telemetry relay to use in place of the back-end's");
    app.add_flag("--maintenance", config.Maintenance, "Start the built-in back-end in maintenance");
    app.add_flag("--test-device", config.TestDevice, "Have the built-in back-end mark this as a test device");
    app.add_option("--manifest-hash", config.ManifestHash, "The override manifest that the built-in back-end names");
    app.add_option("--games-services-code", config.GamesServicesCode, "A secret that stands in for a games account");
    app.add_option("--first-purchase-token", config.FirstPurchaseToken, "The attribution token of a first purchase");
    app.add_option("--support-email", config.SupportEmail, "Where players are told to write about a failed purchase");
    app.add_option("--placeholder-token", config.PlaceholderToken, "The token that a token reset installs");
    app.add_option("--authorized-host", config.AuthorizedHost, "The domain whose deep links are followed");
    app.add_option("--store-listing-id", config.StoreListingId, "The game's id in the app store");
    app.add_option("--event-popups", config.EventPopups, "Whether the built-in back-end announces event popups")
        ->capture_default_str();
    app.add_option("--update-prompt", config.UpdatePrompt, "Have the built-in back-end ask for an update: 1 or 2");
    app.add_option("--api-level", config.ApiLevel, "The Android SDK level that the game reports")
        ->capture_default_str();
    app.add_option("link,--link", config.DeepLink, "A deep link, such as https://heartwick.example/?p=jobs");
    app.add_flag("--verbose", config.Verbose, "Print the whole log, not only warnings and errors");
}

} // namespace heartwick
