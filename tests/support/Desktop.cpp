#include "support/Desktop.h"

#include "driver/Driver.h"
#include "engine/storage/Files.h"

#include <csignal>

namespace heartwick
{

namespace
{

// The default window is half the canvas.
constexpr float WindowScale = 0.5f;

} // namespace

Desktop::Desktop(int width, int height)
    : server(
          {"sh", "-c",
           fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp -noreset 2>/dev/null", width, height)},
          {}, folder.Path() / "display")
{
    std::string number;
    if (!Eventually([&] { return (number = ReadFile(folder.Path() / "display").value_or("")).ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    display = fmt::format("DISPLAY=:{}", Trim(number));
}

Desktop::~Desktop()
{
    game.reset();
    // Asked, not killed, so that it removes its socket.
    server.Signal(SIGTERM);
    server.Wait();
}

void Desktop::StartGame(const std::filesystem::path& dataFolder, GameStart start)
{
    game.reset();
    const auto [command, settings] = Launch(dataFolder, start);
    game.emplace(command, settings, folder.Path() / "log");
}

std::optional<int> Desktop::StartAnotherCopy(const std::filesystem::path& dataFolder)
{
    const auto [command, settings] = Launch(dataFolder, {});
    Process copy(command, settings, folder.Path() / "another");
    return copy.WaitFor(30);
}

std::pair<std::vector<std::string>, std::vector<std::string>> Desktop::Launch(const std::filesystem::path& dataFolder,
                                                                              const GameStart& start) const
{
    std::vector<std::string> command{start.Program.empty() ? BuiltProgram("heartwick") : start.Program};
    if (!dataFolder.empty())
        command.insert(command.end(), {"--data-dir", dataFolder});
    if (start.Verbose)
        command.emplace_back("--verbose");
    // The game's notifications stay away from the desktop of whoever runs the tests.
    command.insert(command.end(), {"--notification-bus", "none", "--notification-scheduler", ""});
    // The X libraries keep memory to the end, which the leak check would hold against the game.
    // The player's own configuration file stays out of it.
    std::vector<std::string> settings{display,
                                      "XDG_CONFIG_HOME=" + (folder.Path() / "config").string(),
                                      "SDL_VIDEODRIVER=x11",
                                      "SDL_RENDER_DRIVER=software",
                                      "SDL_FRAMEBUFFER_ACCELERATION=0",
                                      "ASAN_OPTIONS=detect_leaks=0"};
    if (!start.Sound)
        settings.emplace_back("SDL_AUDIODRIVER=none");
    settings.insert(settings.end(), start.Environment.begin(), start.Environment.end());
    return {command, settings};
}

Desktop::FirstStart Desktop::FirstStartButtons()
{
    constexpr std::string_view play = "Graphics Dialog/Dialog/Bottom Buttons - Scene/Play Button";
    Driver game;
    game.Wait(0.5);
    FirstStart buttons{.Play = game.Find(play)->WorldRect().Center()};
    game.Play(fmt::format("tap \"{}\"\nwait 2", play));
    buttons.Accept = game.Find("Popups/Terms Of Use Popup/Dialog/Accept Button")->WorldRect().Center();
    return buttons;
}

std::string Desktop::GameLog() const
{
    return ReadFile(folder.Path() / "log").value_or("");
}

bool Desktop::Logs(std::string_view text) const
{
    return Eventually([&] { return Contains(GameLog(), text); });
}

void Desktop::Click(Vec2 point) const
{
    const auto pixel = [](float units) { return std::to_string(std::lround(units * WindowScale)); };
    Command({"mousemove", "--window", "%1", pixel(CanvasWidth / 2 + point.x), pixel(CanvasHeight / 2 - point.y),
             "click", "1"});
}

void Desktop::Press(const std::string& keys)
{
    // Without a window manager the window has to be given the focus first, which fails while it is not yet mapped.
    const std::vector<std::string> command{"xdotool", "search", "--name", "^Heartwick$",      "windowfocus",
                                           "--sync",  "%1",     "key",    "--clearmodifiers", keys};
    // A key that ends the game may leave the command to fail on a window that has just gone.
    const auto pressed = [&] {
        return Process(command, {display}, folder.Path() / "xdotool").Wait() == 0 || (game && game->WaitFor(0.5));
    };
    if (!Eventually(pressed, 10))
        throw std::runtime_error("xdotool could not press " + keys + ": " +
                                 ReadFile(folder.Path() / "xdotool").value_or(""));
}

void Desktop::PressInMessage(const std::string& keys) const
{
    const std::string screen = display.substr(std::string_view("DISPLAY=").size());
    if (!Eventually([&] { return FocusWindowNamed(screen, "Heartwick"); }, 10) ||
        Process({"xdotool", "key", keys}, {display}).Wait() != 0)
        throw std::runtime_error("No message box took " + keys);
}

void Desktop::Focus() const
{
    // With no window manager nothing has the focus at first.
    Command({"windowfocus", "--sync", "%1", "sleep", "0.5"});
}

void Desktop::TakeFocusAway() const
{
    // It is given before it is taken.
    Focus();
    Process({"xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus"}, {display}).Wait();
}

bool Desktop::ShowsWindow() const
{
    return Process({"xdotool", "search", "--onlyvisible", "--name", "^Heartwick$"}, {display}, folder.Path() / "shown")
               .Wait() == 0;
}

Screenshot Desktop::Shoot() const
{
    return ShootDisplay(display.substr(std::string_view("DISPLAY=").size()));
}

void Desktop::Command(const std::vector<std::string>& words) const
{
    std::vector<std::string> command{"xdotool", "search", "--name", "^Heartwick$"};
    command.insert(command.end(), words.begin(), words.end());
    if (Process(command, {display}).Wait() != 0)
        throw std::runtime_error("xdotool failed: " + Join(words, " "));
}

} // namespace heartwick
