#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace server
{
using Time = std::chrono::system_clock::time_point;

// Everything an operator can choose about the server.
struct Settings
{
    // Holds the database, the signing key and the telemetry log. Created when missing.
    std::filesystem::path DataDir;
    // Holds catalog.json, title-data.json, coupons.json, purchases.json and event-rewards.json.
    std::filesystem::path RulesDir;
    // Served below "/content/".
    std::filesystem::path ContentDir;

    std::string Host = "127.0.0.1";
    // 0 picks a free port.
    int Port = 0;

    bool Maintenance = false;
    // Marks every device that logs in as a test device.
    bool TestDevices = false;
    // Names the manifest in "<platform>/manifest_overrides" that games should prefer to their built-in one.
    std::string ManifestHash;
    // Asks every game that reads the event record to update: 1 when it likes, 2 before it plays on.
    int UpdatePrompt = 0;
    // Whether the event record announces its popups.
    bool EventPopups = true;
    std::chrono::seconds TokenLifetime = std::chrono::days(30);

    // Called from the server's threads.
    std::function<Time()> Now = std::chrono::system_clock::now;
};
} // namespace server
