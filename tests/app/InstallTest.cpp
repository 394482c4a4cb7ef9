#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/Files.h"
#include "platform/BuildInfo.h"
#include "support/Desktop.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view AppId = "ca.quillmere.heartwick";
// Where below the prefix the programs find what they read.
constexpr std::string_view InstalledFiles = "share/games/heartwick";

std::string LogFile(const fs::path& data)
{
    return ReadFile(data / "log.txt").value_or("");
}

// What a command prints, and whether it succeeded.
std::pair<int, std::string> RunCommand(const std::vector<std::string>& command, const fs::path& output)
{
    const int exitCode = Process(command, {}, output).Wait();
    return {exitCode, ReadFile(output).value_or("")};
}

// Installed to a prefix of its own, the game is started from there as a player's desktop would, with a sound device to
// look for and without --verbose; it finds its content under the prefix and keeps the terminal quiet.
TEST(InstalledGame, PlaysFromItsPrefixAndSaysNothingInTheTerminal)
{
    const auto [play, accept] = Desktop::FirstStartButtons();
    const TemporaryFolder prefix, data;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    const auto [installed, installLog] =
        RunCommand({"cmake", "--install", build, "--prefix", prefix.Path()}, data.Path() / "i");
    ASSERT_EQ(installed, 0) << installLog;
    const fs::path share = prefix.Path() / "share";
    const fs::path entry = share / "applications" / fmt::format("{}.desktop", AppId);
    const fs::path description = share / "metainfo" / fmt::format("{}.metainfo.xml", AppId);
    for (const fs::path& file : {prefix.Path() / "bin/heartwick-server", entry, description,
                                 share / "icons/hicolor/48x48/apps" / fmt::format("{}.png", AppId),
                                 share / "icons/hicolor/scalable/apps" / fmt::format("{}.svg", AppId),
                                 prefix.Path() / InstalledFiles / "content/resources/android_manifest.json",
                                 prefix.Path() / InstalledFiles / "assets/theme.xml"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

    // A desktop's menu starts the program by the path in the entry, whatever its PATH.
    const std::string entryText = ReadFile(entry).value_or("");
    EXPECT_TRUE(Contains(entryText, fmt::format("\nExec={} %u\n", (prefix.Path() / "bin/heartwick").string())))
        << entryText;
    EXPECT_TRUE(Contains(entryText, fmt::format("\nStartupWMClass={}\n", AppId))) << entryText;
    for (const std::vector<std::string>& validation : {std::vector<std::string>{"desktop-file-validate", entry},
                                                       {"appstreamcli", "validate", "--no-net", description}})
    {
        const auto [valid, problems] = RunCommand(validation, data.Path() / "validation");
        EXPECT_EQ(valid, 0) << problems;
    }

    // Each package that the game ships is a link to the one that the built-in server serves, so it is there once.
    int shipped = 0;
    for (const fs::directory_entry& file :
         fs::recursive_directory_iterator(prefix.Path() / InstalledFiles / "content/shipped"))
        if (!file.is_directory())
        {
            ++shipped;
            EXPECT_TRUE(file.is_symlink()) << file.path();
            EXPECT_TRUE(fs::is_regular_file(file.path())) << file.path();
        }
    EXPECT_GT(shipped, 0);

    Desktop desktop;
    desktop.StartGame(data.Path() / "save",
                      {.Program = prefix.Path() / "bin/heartwick", .Verbose = false, .Sound = true});
    // The log is written while the game runs, not only as it ends.
    ASSERT_TRUE(Eventually([&] { return Contains(LogFile(data.Path() / "save"), "The window is open"); }))
        << LogFile(data.Path() / "save") << desktop.GameLog();
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(play);
        desktop.Click(accept);
        return Contains(LogFile(data.Path() / "save"), "The game is ready");
    })) << LogFile(data.Path() / "save");

    desktop.Press("ctrl+q");
    ASSERT_EQ(desktop.RunningGame().WaitFor(30), 0) << desktop.GameLog();
    EXPECT_TRUE(SavedValues::Read(data.Path() / "save", "GameStateDate"));
    EXPECT_EQ(desktop.GameLog(), "");
    // The log begins with the build, and the start of the main scene doesn't say it again.
    const std::string log = LogFile(data.Path() / "save");
    const std::string firstLine = fmt::format("Heartwick version {} (build {})", platform::ApplicationVersion(),
                                              platform::BuildHash().substr(0, 7));
    EXPECT_TRUE(Contains(log.substr(0, log.find('\n')), firstLine)) << log;
    EXPECT_EQ(std::ranges::count_if(Split(log, '\n'),
                                    [](std::string_view line) { return Contains(line, "Heartwick version"); }),
              1)
        << log;
}

// Installed to ~/.local, as the README suggests, the game's own files and the save lie in folders apart, so that either
// can be removed without the other. The files that an earlier install put in the save's folder are taken out of it, and
// the save there is played on.
TEST(InstalledGame, InTheHomeFolderItsFilesAndTheSaveLieApart)
{
    const TemporaryFolder home;
    const fs::path prefix = home.Path() / ".local";
    const fs::path save = prefix / "share/heartwick";
    SavedValues::Write(save, "GameStateDiamonds", "int", "42");
    for (const char* earlier : {"content/resources/android_manifest.json", "assets/theme.xml"})
        ASSERT_TRUE(WriteFileAtomically(save / earlier, "from an earlier install"));
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    const auto [installed, installLog] =
        RunCommand({"cmake", "--install", build, "--prefix", prefix}, home.Path() / "install.txt");
    ASSERT_EQ(installed, 0) << installLog;
    EXPECT_FALSE(fs::exists(save / "content"));
    EXPECT_FALSE(fs::exists(save / "assets"));

    Desktop desktop;
    desktop.StartGame(
        {}, {.Program = prefix / "bin/heartwick", .Environment = {"HOME=" + home.Path().string(), "XDG_DATA_HOME="}});
    ASSERT_TRUE(Eventually([&] { return Contains(LogFile(save), "The window is open"); }))
        << LogFile(save) << desktop.GameLog();
    desktop.Press("ctrl+q");
    ASSERT_EQ(desktop.RunningGame().WaitFor(30), 0) << desktop.GameLog();
    EXPECT_EQ(SavedValues::Read(save, "GameStateDiamonds"), "42");

    // Neither folder lies within the other.
    const fs::path files = prefix / InstalledFiles;
    ASSERT_TRUE(fs::is_regular_file(files / "assets/theme.xml"));
    const auto isWithin = [](const fs::path& inner, const fs::path& outer) {
        const fs::path relative = inner.lexically_relative(outer);
        return !relative.empty() && *relative.begin() != "..";
    };
    EXPECT_FALSE(isWithin(files, save)) << files;
    EXPECT_FALSE(isWithin(save, files)) << save;
}

// A package is built by staging the install under DESTDIR: what lands there is laid out for the prefix, and the menu
// entry names the program where the package will put it.
TEST(InstalledGame, StagedForAPackageItIsLaidOutForItsPrefix)
{
    const TemporaryFolder stage;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    ASSERT_EQ(Process({"cmake", "--install", build, "--prefix", "/usr"}, {"DESTDIR=" + stage.Path().string()},
                      stage.Path() / "install.txt")
                  .Wait(),
              0)
        << ReadFile(stage.Path() / "install.txt").value_or("");
    const fs::path share = stage.Path() / "usr/share";
    EXPECT_TRUE(Contains(ReadFile(share / "applications" / fmt::format("{}.desktop", AppId)).value_or(""),
                         "\nExec=/usr/bin/heartwick %u\n"));
    const fs::path installed = stage.Path() / "usr" / InstalledFiles;
    EXPECT_TRUE(fs::is_regular_file(installed / "content/resources/android_manifest.json"));
    const fs::path shipped = installed / "content/shipped";
    int links = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(shipped))
        if (file.is_symlink())
        {
            ++links;
            EXPECT_TRUE(fs::is_regular_file(file.path())) << file.path();
        }
    EXPECT_GT(links, 0);
}

// The driver, copied beside the installed programs, plays on the installed files and on nothing of the build's: it
// plays an intact install, and stops at the start of one that lacks the date's script, naming it.
TEST(InstalledGame, TheDriverBesideItReadsTheInstalledFilesAlone)
{
    const TemporaryFolder prefix, output;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    const auto [installed, installLog] =
        RunCommand({"cmake", "--install", build, "--prefix", prefix.Path()}, output.Path() / "install");
    ASSERT_EQ(installed, 0) << installLog;
    const fs::path driver = prefix.Path() / "bin/heartwick-play";
    fs::copy_file(BuiltProgram("heartwick-play"), driver);
    const fs::path script = output.Path() / "ready.play";
    ASSERT_TRUE(WriteFileAtomically(script, "ready\n"));

    const auto [intact, intactLog] = RunCommand({driver, script}, output.Path() / "intact");
    EXPECT_EQ(intact, 0) << intactLog;
    ASSERT_TRUE(fs::remove(prefix.Path() / InstalledFiles / "assets/dialogue/dates/revuv.txt"));
    const auto [damaged, damagedLog] = RunCommand({driver, script}, output.Path() / "damaged");
    EXPECT_NE(damaged, 0);
    EXPECT_TRUE(Contains(damagedLog, fmt::format("can't find its files in {}: dialogue/dates/revuv.txt is missing",
                                                 (prefix.Path() / InstalledFiles / "assets").string())))
        << damagedLog;
}

// A games package moves the game's own files with a setting of the game's, and the data folder that it may set too
// moves nothing: the menu entry, its icons and the software centre's description lie below the data root, where
// desktops look, and the programs look for their files where the install put them.
TEST(InstalledGame, APackagerMovesTheGameFilesAloneAndTheDesktopFindsTheRest)
{
    const TemporaryFolder folder;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    // The build's assets link to the source's.
    const fs::path source = fs::read_symlink(build / "assets/theme.xml").parent_path().parent_path();
    ASSERT_TRUE(fs::is_regular_file(source / "CMakeLists.txt")) << source;
    const fs::path packaged = folder.Path() / "build";
    const auto [configured, configureLog] =
        RunCommand({"cmake", "-S", source, "-B", packaged, "-G", "Ninja", "-DCMAKE_INSTALL_DATADIR=share/games",
                    "-DHEARTWICK_INSTALL_DATADIR=share/games/heartwick-data"},
                   folder.Path() / "configure");
    ASSERT_EQ(configured, 0) << configureLog;
    // What the install copies from this build, taken from the one that made it.
    for (const char* made : {"bin/heartwick", "bin/heartwick-server"})
    {
        fs::create_directories((packaged / made).parent_path());
        fs::copy_file(build / made, packaged / made);
    }
    for (const char* made : {"content", "icons"})
    {
        // The configure made an empty folder for the content to be built into.
        fs::remove(packaged / made);
        fs::create_directory_symlink(build / made, packaged / made);
    }
    const fs::path prefix = folder.Path() / "usr";
    const auto [installed, installLog] =
        RunCommand({"cmake", "--install", packaged, "--prefix", prefix}, folder.Path() / "install");
    ASSERT_EQ(installed, 0) << installLog;

    const fs::path files = prefix / "share/games/heartwick-data";
    for (const fs::path& file : {prefix / "share/applications" / fmt::format("{}.desktop", AppId),
                                 prefix / "share/metainfo" / fmt::format("{}.metainfo.xml", AppId),
                                 prefix / "share/icons/hicolor/48x48/apps" / fmt::format("{}.png", AppId),
                                 files / "content/resources/android_manifest.json", files / "assets/theme.xml",
                                 files / "assets/dialogue/dates/revuv.txt"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    for (const char* misplaced : {"share/games/applications", "share/games/games", "share/games/heartwick"})
        EXPECT_FALSE(fs::exists(prefix / misplaced)) << misplaced;
    // The programs were built to look for their files by this path from bin/.
    const std::string rules = ReadFile(packaged / "build.ninja").value_or("");
    EXPECT_TRUE(Contains(rules, "HEARTWICK_SHARE_FROM_PROGRAMS=\\\"../share/games/heartwick-data\\\"")) << packaged;
}

// `./run` builds the default target, so the install must need nothing more: every program that it installs, and the
// content and icons that it copies, are made by the default build.
TEST(InstalledGame, NeedsNothingThatTheDefaultBuildDoesNotMake)
{
    const TemporaryFolder folder;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    const auto [listed, query] = RunCommand({"ninja", "-C", build, "-t", "query", "all"}, folder.Path() / "query");
    ASSERT_EQ(listed, 0) << query;
    // What the default target depends on directly, before the list of what depends on it.
    std::vector<std::string> madeByDefault;
    for (const std::string& line : Split(query.substr(0, query.find("outputs:")), '\n'))
        madeByDefault.emplace_back(Trim(line));
    const auto isMade = [&](const std::string& output) { return std::ranges::count(madeByDefault, output) > 0; };

    // The install script names what it copies from the build by its full path.
    const std::string script = ReadFile(build / "cmake_install.cmake").value_or("");
    ASSERT_FALSE(script.empty());
    int programs = 0;
    for (const std::string program : {"heartwick", "heartwick-server"})
        if (Contains(script, (build / "bin" / program).string() + "\""))
        {
            ++programs;
            EXPECT_TRUE(isMade("bin/" + program)) << program;
        }
    EXPECT_EQ(programs, 2);
    // The folders that the content and the icons are drawn into are named after the targets that draw them.
    for (const std::string folder : {"content", "icons"})
    {
        EXPECT_TRUE(Contains(script, (build / folder).string())) << folder;
        EXPECT_TRUE(isMade(folder)) << folder;
    }
}

} // namespace
} // namespace heartwick
