#include "app/GameFolders.h"

#include "app/Options.h"
#include "platform/Config.h"

#include <fmt/format.h>

namespace heartwick
{

namespace
{

namespace fs = std::filesystem;

// Every file that the game reads from its assets as they stand, by its path below their folder.
constexpr std::string_view GameFiles[] = {
#include "GameFiles.inc"
};

fs::path DefaultDataFolder()
{
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && fs::path(shared).is_absolute())
        return fs::path(shared) / "heartwick";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".local/share/heartwick";
    throw std::runtime_error("There is no home folder to save in. Name one with --data-dir.");
}

fs::path ProgramsFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Where an install puts the content and the assets, whether or not they are there.
fs::path InstalledFiles()
{
    return (ProgramsFolder() / HEARTWICK_SHARE_FROM_PROGRAMS).lexically_normal();
}

// The build's folder, when the programs run from a build, where the content lies beside bin/.
std::optional<fs::path> BuildFolder()
{
    const fs::path build = ProgramsFolder().parent_path();
    std::error_code error;
    return fs::is_directory(build / "content", error) ? std::optional(build) : std::nullopt;
}

// Where the content and the assets lie: beside bin/ in a build, and in the install's share folder once installed.
fs::path ProgramFiles()
{
    const fs::path installed = InstalledFiles();
    if (std::error_code error; fs::is_directory(installed / "content", error))
        return installed;
    if (const std::optional<fs::path> build = BuildFolder())
        return *build;
    throw std::runtime_error(fmt::format(
        "Heartwick can't find its content in {}. Installing the game again puts it there.", installed.string()));
}

// The folders that hold the game's own files, or will once it is installed there: the install's share folder, and in a
// build the build's folder.
std::vector<fs::path> OwnFolders()
{
    std::vector<fs::path> folders{InstalledFiles()};
    if (const std::optional<fs::path> build = BuildFolder())
        folders.push_back(*build);
    return folders;
}

fs::path Resolved(const fs::path& folder)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(folder), error);
    return error ? fs::absolute(folder).lexically_normal() : resolved;
}

void CheckApart(const fs::path& data)
{
    for (const fs::path& own : OwnFolders())
    {
        if (!FoldersOverlap(Resolved(data), Resolved(own)))
            continue;
        const fs::path config = DefaultConfigFile();
        const std::string where = config.empty() ? "a configuration file given with --config"
                                                 : fmt::format("{} (or a file given with --config)", config.string());
        throw std::runtime_error(fmt::format(
            "Heartwick won't keep its save in {}: the game's own files are in {}, and removing or installing the game "
            "again would take the save with them. Choose another folder with --data-dir FOLDER, or with the line "
            "\"data-dir = FOLDER\" in {}.",
            data.string(), own.string(), where));
    }
}

// Looking for each file at start costs a stat each; reading them would cost far more, and comes when each is loaded.
void CheckGameFiles(const fs::path& assets)
{
    std::vector<std::string_view> missing;
    for (const std::string_view file : GameFiles)
        if (std::error_code error; !fs::is_regular_file(assets / file, error))
            missing.push_back(file);
    if (missing.empty())
        return;
    const std::string which =
        missing.size() == 1 ? fmt::format("{} is missing", missing.front())
                            : fmt::format("{} and {} other files are missing", missing.front(), missing.size() - 1);
    throw std::runtime_error(
        fmt::format("Heartwick can't find its files in {}: {}. Installing the game again puts them there.",
                    assets.string(), which));
}

} // namespace

bool FoldersOverlap(const fs::path& one, const fs::path& other)
{
    const auto within = [](const fs::path& inner, const fs::path& outer) {
        const fs::path relative = inner.lexically_relative(outer);
        return !relative.empty() && *relative.begin() != "..";
    };
    return within(one, other) || within(other, one);
}

fs::path ChooseDataFolder()
{
    platform::Config& config = platform::GetConfig();
    const fs::path data = fs::absolute(config.DataDir.empty() ? DefaultDataFolder() : fs::path(config.DataDir));
    CheckApart(data);
    config.DataDir = data;
    return data;
}

engine::Runtime::Folders FindFolders()
{
    platform::Config& config = platform::GetConfig();
    const fs::path data = ChooseDataFolder();
    const fs::path installation = ProgramFiles();
    if (config.ContentDir.empty())
        config.ContentDir = installation / "content";

    const fs::path content = fs::absolute(config.ContentDir);
    if (std::error_code error; !fs::is_directory(content / "resources", error))
        throw std::runtime_error(fmt::format("Heartwick can't find its content in {}.", content.string()));
    // The assets are the rest of an installation, apart from the content; without any one of them a screen stays
    // black, a date stops at its start or the built-in back-end can't start.
    const fs::path assets = installation / "assets";
    CheckGameFiles(assets);
    return {data, content, {content / "resources", assets}};
}

} // namespace heartwick
