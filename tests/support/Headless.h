#pragma once

#include "core/Prelude.h"
#include "engine/app/Runtime.h"

#include <filesystem>

namespace heartwick
{

// A folder that is removed with this object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Collects the errors that are logged while it lives, and every other line when asked.
class ErrorLog
{
public:
    explicit ErrorLog(bool everyLine = false);
    ErrorLog(const ErrorLog&) = delete;
    ~ErrorLog();

    bool Has(std::string_view piece) const;

    std::vector<std::string> Errors;
    std::vector<std::string> Lines;

private:
    bool keepEveryLine;
};

// Runs a frame once the requests to this machine are answered, so that a run repeats exactly.
void RunTestFrame(Runtime& runtime, double seconds, Renderer* renderer = nullptr);

// The engine with the game's components but no scene, window, sound or back-end, on a virtual clock and an empty data
// folder. For tests of a few components; `Driver` plays the whole game.
class Headless
{
public:
    Headless();
    Headless(const Headless&) = delete;
    ~Headless();

    Runtime& Engine();
    // Builds a <Node> element as a root of the scene.
    Node& Build(const std::string& xml);
    void Frame(double seconds = 1.0 / 30);
    void Run(double seconds);
    const std::filesystem::path& DataFolder() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};

} // namespace heartwick
