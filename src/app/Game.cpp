#include "app/Game.h"

#include "app/Components.h"
#include "app/LocalBackend.h"
#include "core/hub/SceneLoader.h"
#include "engine/scene/Registry.h"
#include "platform/Config.h"

namespace heartwick
{

namespace
{

namespace fs = std::filesystem;

fs::path DefaultDataFolder()
{
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && fs::path(shared).is_absolute())
        return fs::path(shared) / "heartwick";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".local/share/heartwick";
    throw std::runtime_error("There is no home folder to save in. Name one with --data-dir.");
}

// Where the content and the scenes lie: beside bin/ in a build, and in the install's share folder once installed.
fs::path ProgramFiles()
{
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (programs / HEARTWICK_SHARE_FROM_PROGRAMS).lexically_normal();
    std::error_code error;
    if (fs::is_directory(installed / "content", error))
        return installed;
    if (fs::is_directory(programs.parent_path() / "content", error))
        return programs.parent_path();
    throw std::runtime_error(fmt::format(
        "Heartwick can't find its content in {}. Installing the game again puts it there.", installed.string()));
}

// Every scene file that the build has, by its path below the assets' folder.
constexpr std::string_view SceneFiles[] = {
#include "SceneFiles.inc"
};

// Looking for each file at start costs a few stats; reading them would cost far more, and comes when each is loaded.
void CheckScenes(const fs::path& assets)
{
    std::vector<std::string_view> missing;
    for (const std::string_view file : SceneFiles)
        if (std::error_code error; !fs::is_regular_file(assets / file, error))
            missing.push_back(file);
    if (missing.empty())
        return;
    const std::string which = missing.size() == 1 ? fmt::format("{} is missing", missing.front())
                                                  : fmt::format("{} and {} other scene files are missing",
                                                                missing.front(), missing.size() - 1);
    throw std::runtime_error(
        fmt::format("Heartwick can't find its scenes in {}: {}. Installing the game again puts them there.",
                    assets.string(), which));
}

} // namespace

Runtime::Folders FindFolders()
{
    platform::Config& config = platform::GetConfig();
    const fs::path installation = ProgramFiles();
    if (config.DataDir.empty())
        config.DataDir = DefaultDataFolder();
    if (config.ContentDir.empty())
        config.ContentDir = installation / "content";

    const fs::path content = fs::absolute(config.ContentDir);
    if (std::error_code error; !fs::is_directory(content / "resources", error))
        throw std::runtime_error(fmt::format("Heartwick can't find its content in {}.", content.string()));
    // The scenes are the rest of an installation, apart from the content; without any one of them a screen stays black.
    const fs::path assets = installation / "assets";
    CheckScenes(assets);
    return {fs::absolute(config.DataDir), content, {content / "resources", assets}};
}

Game::Game() : runtime(FindFolders())
{
    if (platform::GetConfig().Verbose)
        Log::SetThreshold(Log::Level::Info);
    RegisterGame(Registry::Instance());
}

Game::~Game()
{
    LocalBackend::Stop();
}

void Game::Begin()
{
    LocalBackend::Start();
    Scene::LoadNow(std::string(LaunchSceneName));
}

} // namespace heartwick
