#pragma once

#include "driver/Script.h"
#include "support/Headless.h"

#include <optional>

namespace heartwick
{

// Plays the real game with no window or sound, on a virtual clock, by the commands of docs/driver.md.
// A command that fails, or an error that the game logs and the script did not allow, throws.
class Driver
{
public:
    static DateTime DefaultStart() { return DateTime::FromDate(2027, 1, 4, 12); }

    // Without a data folder in the settings it makes a temporary one.
    explicit Driver(DateTime now = DefaultStart(), std::uint64_t seed = 1);
    Driver(const Driver&) = delete;
    ~Driver();

    // Runs lines of script; `include` looks in tests/playthroughs. `restart` and `crash` need a new process, so only
    // script files have them.
    void Play(std::string_view script);

    // The commands that a program which plays by itself needs most. Paths start below "Canvas".
    void Frame(double seconds = 1.0 / 30);
    void Wait(double seconds, double framesPerSecond = 30);
    Ref<Node> Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    // Scrolls the node into view and taps it; if that can't be done, says why.
    std::optional<std::string> TryTap(Node& node);
    // Whether a tap would reach the node where it is now.
    static bool IsInReach(Node& node);
    void Tap(std::string_view path);

    void Back();
    void Drag(Vec2 from, Vec2 distance);
    void Away(double seconds);
    // Has every frame drawn at 540 x 960, as a window would.
    void DrawFrames();

    // Starts the game, unless it runs already.
    void Start();
    // Ends it as closing the window does.
    void Close();
    // Whether it was closed, or ended itself.
    bool HasQuit() const;
    // Whether any game has started in this process. The game keeps its tables, its packages and its hub for the life
    // of its process, so a later one would play on what the first one read.
    static bool GameRanInThisProcess();
    void Execute(const ScriptLine& line);

private:
    friend class DriverCommands;
    void CheckErrors();

    struct State;
    std::unique_ptr<State> state;
};

} // namespace heartwick
