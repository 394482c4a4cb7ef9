#include "app/Game.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/app/ShowRequests.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/scene/Element.h"
#include "platform/BuildInfo.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace
{

// Every run's part of the log begins with the build that wrote it, however early the run ends.
void OpenLog(const std::filesystem::path& folder)
{
    engine::Log::AddFile(folder / "log.txt");
    engine::Log::Info("Heartwick version {} (build {})", platform::ApplicationVersion(), platform::ShortBuildHash());
}

constexpr const char* Title = "Heartwick";

// A start that can't go on tells the player why, in a message of its own, and ends.
int Refuse(const std::string& message)
{
    engine::Log::Error(message);
    engine::Window::ShowError(Title, message);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App options("Heartwick, an idle dating game");
    heartwick::AddGameOptions(options, heartwick::DefaultConfigFile());
    options.set_version_flag("--version", std::string(platform::ApplicationVersion()));
    if (const std::optional<int> exitCode = heartwick::ParseOptions(options, argc, argv))
        return *exitCode;

    // The log lies in the save's folder, so that folder comes first; without one, the message is all that the player
    // gets. From there on, every start that fails writes why in the log, as the player may send it with a report.
    std::filesystem::path data;
    try
    {
        data = heartwick::ChooseDataFolder();
    }
    catch (const std::exception& error)
    {
        return Refuse(error.what());
    }
    OpenLog(data);

    try
    {
        heartwick::Game game;
        engine::Window window(game.Engine(), Title, "heart", std::string(platform::DesktopId()));
        game.Begin();
        window.Run();
        return EXIT_SUCCESS;
    }
    catch (const engine::Runtime::AlreadyRunning& running)
    {
        // From the desktop's menu, the player only sees the window that is already there come forward.
        if (engine::ShowRequests::AskRunningCopy(std::string(platform::DesktopId()), running.Folder))
        {
            engine::Log::Info("The game is already running on this save; its window was brought to the front");
            return EXIT_SUCCESS;
        }
        return Refuse(running.what());
    }
    catch (const engine::UnreadableScene& damaged)
    {
        // The install put every scene file there whole, so one that can't be read now is a damaged install.
        return Refuse(fmt::format("{}. Installing the game again puts it right.", damaged.what()));
    }
    catch (const std::exception& error)
    {
        return Refuse(error.what());
    }
}
