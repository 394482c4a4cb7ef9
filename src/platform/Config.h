#pragma once

#include <string>

namespace platform
{

// The settings of this run, from the command line and the configuration file.
struct Config
{
    std::string DataDir;
    std::string ContentDir;
    // With neither of these the game starts its own server, and fills them in.
    std::string BackendUrl;
    std::string AssetUrl;
    bool NoBackend = false;
    // The maker's pages, and the program that opens them.
    std::string SiteUrl = "https://heartwick.example";
    std::string SocialUrl = "https://heartwick.example/news";
    std::string UrlOpener = "xdg-open";
    // The attribution account's token for the event that counts unlocked phone contacts.
    std::string ContactsUnlockedToken;
    // The same for a player's first purchase.
    std::string FirstPurchaseToken;
    std::string SupportEmail = "support@heartwick.example";
    // Empty means the back-end's own relay.
    std::string TelemetryUrl;
    // What the built-in server starts with.
    bool Maintenance = false;
    bool TestDevice = false;
    std::string ManifestHash;
    // Has the built-in server's event record ask for an update: 1 when the player likes, 2 at once.
    int UpdatePrompt = 0;
    // Whether the built-in server's event record lists its popups.
    bool EventPopups = true;

    // Stands in for a games-services account; empty means signed out.
    std::string GamesServicesCode;
    // A token of the right form that no server accepts.
    std::string PlaceholderToken = "e30.e30.e30";
    // Deep links must name this domain, or one below it.
    std::string AuthorizedHost = "heartwick.example";
    std::string StoreListingId = "ca.quillmere.heartwick";
    std::string DeepLink;
    // The Android SDK level that a phone would report, for what is shown to some devices only.
    int ApiLevel = 34;
    bool Verbose = false;
};

Config& GetConfig();

} // namespace platform
