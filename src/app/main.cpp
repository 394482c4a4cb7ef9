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

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* Title = "Heartwick";

    CLI::App options("Heartwick, an idle dating game");
    heartwick::AddGameOptions(options, heartwick::DefaultConfigFile());
    options.set_version_flag("--version", std::string(platform::ApplicationVersion()));
    if (const std::optional<int> exitCode = heartwick::ParseOptions(options, argc, argv))
        return *exitCode;

    try
    {
        heartwick::Game game;
        OpenLog(engine::Application::DataFolder());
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
            OpenLog(running.Folder);
            engine::Log::Info("The game is already running on this save; its window was brought to the front");
            return EXIT_SUCCESS;
        }
        engine::Log::Error(running.what());
        engine::Window::ShowError(Title, running.what());
        return EXIT_FAILURE;
    }
    catch (const engine::UnreadableScene& damaged)
    {
        // The install put every scene file there whole, so one that can't be read now is a damaged install.
        const std::string message = fmt::format("{}. Installing the game again puts it right.", damaged.what());
        engine::Log::Error(message);
        engine::Window::ShowError(Title, message);
        return EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(error.what());
        engine::Window::ShowError(Title, error.what());
        return EXIT_FAILURE;
    }
}
