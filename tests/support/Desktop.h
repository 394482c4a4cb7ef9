#pragma once

#include "support/Headless.h"
#include "support/Process.h"

#include <optional>

namespace heartwick
{

// A virtual X display on which the real game runs in its real window, drawn in software and without a sound device.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    void StartGame(const std::filesystem::path& dataFolder);
    Process& RunningGame() { return *game; }
    // Waits for a piece of text in the game's log.
    bool Logs(std::string_view text) const;
    std::string GameLog() const;

    // The point is in world space.
    void Click(Vec2 point) const;
    void TakeFocusAway() const;
    // Runs an xdotool command on the game's window, such as "windowunmap".
    void Command(const std::vector<std::string>& words) const;

private:
    TemporaryFolder folder;
    Process server;
    std::string display;
    std::optional<Process> game;
};

} // namespace heartwick
