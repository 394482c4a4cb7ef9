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

    // The desktop's ad network: "normal", or "none", "fail" or "stall" for one that never pays.
    std::string AdFill = "normal";
    // The waterfall's built-in ad unit, where the back-end names none.
    std::string AdUnitId = "5e1f0a2b3c4d6e7f";
    // Desktop notifications: "session" shows them through the session bus's notification service, "none" nowhere.
    std::string NotificationBus = "session";
    // The program that makes the user's timers for notifications of the future, and the one that they run; an empty
    // scheduler makes none.
    std::string NotificationScheduler = "systemd-run";
    std::string NotificationSender = "notify-send";
    std::string NotificationTimerStopper = "systemctl";
    // The attribution account: its app token, and the tokens of a completed ad and of the fifth one.
    std::string AttributionAppToken = "hw0app0token";
    std::string AdViewToken = "adview";
    std::string FifthAdViewToken = "adfive";
};

Config& GetConfig();

} // namespace platform
