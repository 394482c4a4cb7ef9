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
    // The maker's pages.
    std::string SiteUrl = "https://heartwick.example";
    std::string SocialUrl = "https://heartwick.example/news";
    // The attribution account's token for the event that counts unlocked phone contacts.
    std::string ContactsUnlockedToken;
    std::string DeepLink;
    bool Verbose = false;
};

Config& GetConfig();

} // namespace platform
