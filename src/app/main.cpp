#include "app/Game.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "platform/BuildInfo.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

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
        engine::Log::AddFile(engine::Application::DataFolder() / "log.txt");
        engine::Window window(game.Engine(), Title, "heart", std::string(platform::DesktopId()));
        game.Begin();
        window.Run();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(error.what());
        engine::Window::ShowError(Title, error.what());
        return EXIT_FAILURE;
    }
}
