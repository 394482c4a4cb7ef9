#pragma once

#include "support/Headless.h"
#include "support/Process.h"
#include "support/x11/Screenshot.h"

#include <optional>

namespace heartwick
{

// How the game starts: which program, whether it prints its whole log, whether it looks for a sound device, and what
// it finds in its environment besides.
struct GameStart
{
    std::string Program;
    bool Verbose = true;
    bool Sound = false;
    std::vector<std::string> Environment;
};

// A virtual X display on which the real game runs in its real window, drawn in software and without a sound device.
class Desktop
{
public:
    explicit Desktop(int width = 1280, int height = 1100);
    ~Desktop();

    // Without a data folder, the game chooses its own, as it does for a player.
    void StartGame(const std::filesystem::path& dataFolder, GameStart start = {});
    // Starts the game once more beside the running one, and gives its exit code unless it is still running after a
    // while.
    std::optional<int> StartAnotherCopy(const std::filesystem::path& dataFolder);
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
    void Focus() const;
    void TakeFocusAway() const;
    // Presses keys in the game's message box.
    void PressInMessage(const std::string& keys) const;
    // Runs an xdotool command on the game's window, such as "windowunmap".
    void Command(const std::vector<std::string>& words) const;
    // Whether the game's window is mapped.
    bool ShowsWindow() const;
    Screenshot Shoot() const;
    const std::string& Display() const { return display; }

private:
    // The command and the settings of a start.
    std::pair<std::vector<std::string>, std::vector<std::string>> Launch(const std::filesystem::path& dataFolder,
                                                                         const GameStart& start) const;

    TemporaryFolder folder;
    Process server;
    std::string display;
    std::optional<Process> game;
};

} // namespace heartwick
