#pragma once

#include "support/Headless.h"
#include "support/Process.h"

#include <optional>

namespace heartwick
{

// How the game starts: which program, whether it prints its whole log, and whether it looks for a sound device.
struct GameStart
{
    std::string Program;
    bool Verbose = true;
    bool Sound = false;
};

// A virtual X display on which the real game runs in its real window, drawn in software and without a sound device.
class Desktop
{
public:
    Desktop();
    ~Desktop();

    void StartGame(const std::filesystem::path& dataFolder, GameStart start = {});
    // Where a first start's buttons are, in world space: "Play" on the graphics dialog that comes first, then the
    // title's "Accept" of the terms.
    struct FirstStart
    {
        Vec2 Play, Accept;
    };
    static FirstStart FirstStartButtons();
    Process& RunningGame() { return *game; }
    // Waits for a piece of text in the game's log.
    bool Logs(std::string_view text) const;
    std::string GameLog() const;

    // The point is in world space.
    void Click(Vec2 point) const;
    // Presses keys in the game's window, such as "F11" or "ctrl+q".
    void Press(const std::string& keys);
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
