#include "core/time/SavedDate.h"
#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Desktop.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace heartwick
{
namespace
{

TEST(Window, TakesARealClickAndSavesWhenAskedToEnd)
{
    const auto [play, accept] = Desktop::FirstStartButtons();
    const TemporaryFolder data;
    Desktop desktop;
    desktop.StartGame(data.Path());
    ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
    EXPECT_FALSE(SavedValues::Read(data.Path(), "TermsVersionAccepted"));

    // Repeated, because the popup has to pop in first.
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(play);
        desktop.Click(accept);
        return SavedValues::Read(data.Path(), "TermsVersionAccepted") == "1";
    }));

    // The second run starts past the terms, and is ended from its terminal.
    for (const int signal : {SIGTERM, SIGINT})
    {
        if (signal != SIGTERM)
            desktop.StartGame(data.Path());
        ASSERT_TRUE(desktop.Logs("The game is ready")) << desktop.GameLog();
        const DateTime asked = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
        desktop.RunningGame().Signal(signal);
        EXPECT_EQ(desktop.RunningGame().Wait(), 0) << desktop.GameLog();
        const auto savedAt = ParseNumber<std::int64_t>(SavedValues::Read(data.Path(), "GameStateDate").value_or(""));
        ASSERT_TRUE(savedAt) << signal;
        EXPECT_GE(SavedDate::FromBinary(*savedAt), asked) << signal;
    }
}

// The window's own keys, as the store holds them after the game has ended.
int ScreenSetting(const std::filesystem::path& data, const std::string& key)
{
    KeyValueStore store;
    store.Open(data / "prefs.db");
    return store.GetInt(key, -1);
}

constexpr int FullScreenWindow = 1;
constexpr int Windowed = 2;

// What the store holds before the game starts.
void Store(const std::filesystem::path& data, const std::vector<std::pair<std::string, int>>& values)
{
    KeyValueStore store;
    store.Open(data / "prefs.db");
    for (const auto& [key, value] : values)
        store.SetInt(key, value);
    ASSERT_TRUE(store.Save());
}

// The window keeps the size that the player gave it, whatever the mode it was left in.
TEST(Window, SwitchesToAFullScreenWithF11OrAltEnterAndBackToTheSizeItHad)
{
    const TemporaryFolder data;
    Desktop desktop;
    // Neither run gets past the title's terms, where the game itself saves nothing.
    for (const auto& [keys, mode] : {std::pair("F11", FullScreenWindow), {"alt+Return", Windowed}})
    {
        desktop.StartGame(data.Path());
        ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
        if (mode == FullScreenWindow)
            desktop.Command({"windowsize", "--sync", "%1", "600", "1000"});
        desktop.Press(keys);
        desktop.Press("ctrl+q");
        ASSERT_EQ(desktop.RunningGame().WaitFor(30), 0) << "Ctrl+Q ends the game as its close button does";
        EXPECT_EQ(ScreenSetting(data.Path(), "Screen.Mode"), mode) << keys;
        EXPECT_EQ(ScreenSetting(data.Path(), "Screen.Width"), 600) << keys;
        EXPECT_EQ(ScreenSetting(data.Path(), "Screen.Height"), 1000) << keys;
    }
    EXPECT_FALSE(SavedValues::Read(data.Path(), "TermsVersionAccepted"));
}

// Without a graphics card each frame repaints only what changed. On a full screen, with bars beside the picture, that
// must come to the picture that one repaint of the whole window shows.
TEST(Window, AFullScreenRepaintedPieceByPieceShowsWhatAWholeRepaintShows)
{
    constexpr int Width = 1920, Height = 1080;
    const TemporaryFolder data;
    // Without a window manager, the virtual display makes a full screen only of a window too large for it.
    Store(data.Path(), {{"Screen.Mode", FullScreenWindow}, {"Screen.Width", Width}, {"Screen.Height", Height}});
    // A returning player's start, past the graphics dialog and the terms.
    SavedValues::Write(data.Path(), "DO-NOT-BACKUPResolutionDialogSceneSeen", "int", "1");
    SavedValues::Write(data.Path(), "TermsVersionAccepted", "int", "1");
    Desktop desktop(Width, Height);
    desktop.StartGame(data.Path());
    ASSERT_TRUE(desktop.Logs("The game is ready")) << desktop.GameLog();
    // Some seconds of the main scene's own motion, drawn in pieces.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const Screenshot pieces = desktop.Shoot();
    // Shown again, the window is repainted whole.
    desktop.Command({"windowunmap", "--sync", "%1"});
    desktop.Command({"windowmap", "--sync", "%1"});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const Screenshot whole = desktop.Shoot();
    ASSERT_EQ(pieces.Width, Width);

    // The canvas, 1080 × 1920 at the window's height, stands in the middle.
    const int canvasWidth = Height * 1080 / 1920;
    const int left = (Width - canvasWidth) / 2, right = left + canvasWidth;
    int differing = 0, shown = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            if (x < left - 1 || x > right)
            {
                const bool plain = pieces.At(x, y) == pieces.At(0, 0) && whole.At(x, y) == pieces.At(0, 0);
                ASSERT_TRUE(plain) << x << ", " << y << " is in a bar";
                continue;
            }
            ++shown;
            differing += pieces.At(x, y) != whole.At(x, y);
            colours.insert(pieces.At(x, y));
        }
    EXPECT_GT(colours.size(), 1000u) << "the picture shows";
    // Only what moves of itself, such as a countdown, may change in between.
    EXPECT_LT(differing, shown / 100);
}

// Started from the desktop's menu while it runs, the game shows the window that it already has.
TEST(Window, ASecondStartBringsTheRunningWindowToTheFront)
{
    const TemporaryFolder data;
    Desktop desktop;
    desktop.StartGame(data.Path());
    ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
    desktop.Command({"windowunmap", "--sync", "%1"});
    ASSERT_FALSE(desktop.ShowsWindow());

    EXPECT_EQ(desktop.StartAnotherCopy(data.Path()), 0);
    EXPECT_TRUE(Eventually([&] { return desktop.ShowsWindow(); }, 10));
    EXPECT_TRUE(desktop.Logs("The game was started again, and brought its window to the front")) << desktop.GameLog();
    EXPECT_FALSE(desktop.RunningGame().WaitFor(0.5)) << "the first copy plays on";
}

// Without its content, or with the content but not the scenes, the game says where it looked, and ends once the player
// has read it.
TEST(Window, WithoutItsContentOrItsScenesTheGameSaysWhereItLookedAndEnds)
{
    namespace fs = std::filesystem;
    const fs::path built = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    for (const bool withContent : {false, true})
    {
        const TemporaryFolder prefix, data;
        fs::create_directories(prefix.Path() / "bin");
        fs::copy_file(BuiltProgram("heartwick"), prefix.Path() / "bin/heartwick");
        const fs::path share = prefix.Path() / "share/games/heartwick";
        if (withContent)
        {
            fs::create_directories(share);
            fs::create_directory_symlink(built / "content", share / "content");
        }
        Desktop desktop;
        desktop.StartGame(data.Path(), {.Program = prefix.Path() / "bin/heartwick"});
        const std::string complaint = withContent
                                          ? fmt::format("can't find its files in {}", (share / "assets").string())
                                          : fmt::format("can't find its content in {}", share.string());
        ASSERT_TRUE(desktop.Logs(complaint)) << desktop.GameLog();
        EXPECT_FALSE(desktop.RunningGame().WaitFor(1)) << "the message waits for the player";
        // The message's own window has the game's name, and Return closes it.
        desktop.PressInMessage("Return");
        EXPECT_EQ(desktop.RunningGame().WaitFor(30), EXIT_FAILURE) << desktop.GameLog();
    }
}

// An install of the program beside the build's content, with a copy of the assets that it reads for a test to damage.
// Gives the folder of those assets.
std::filesystem::path InstallToDamage(const std::filesystem::path& prefix)
{
    namespace fs = std::filesystem;
    const fs::path built = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    fs::create_directories(prefix / "bin");
    fs::copy_file(BuiltProgram("heartwick"), prefix / "bin/heartwick");
    const fs::path share = prefix / "share/games/heartwick";
    fs::create_directories(share);
    fs::create_directory_symlink(built / "content", share / "content");
    // The build's assets hold exactly what the game reads, as links that the copy follows.
    fs::copy(built / "assets", share / "assets", fs::copy_options::recursive);
    return share / "assets";
}

// An install that lacks a file that the game reads, a scene, a prefab or the date's script, or has a scene that breaks
// off, names the file in a message, and ends once the player has read it; the save is as it was, and the log says
// which build failed to start, and why.
TEST(Window, WithAFileMissingOrDamagedTheGameNamesItAndEnds)
{
    namespace fs = std::filesystem;
    struct Damage
    {
        std::string File;
        std::optional<std::string> Text;
        std::string Complaint;
    };
    const std::string reinstall = "Installing the game again puts them there.";
    for (const auto& [file, text, complaint] :
         {Damage{"scenes/Title.xml", std::nullopt, "scenes/Title.xml is missing. " + reinstall},
          Damage{"prefabs/button.xml", std::nullopt, "prefabs/button.xml is missing. " + reinstall},
          Damage{"dialogue/dates/revuv.txt", std::nullopt, "dialogue/dates/revuv.txt is missing. " + reinstall},
          Damage{"scenes/Title.xml", "<Scene>\n  <Node name=\"Canvas\">\n    <Node name=\"Ti",
                 "The scene file \"scenes/Title.xml\" can't be read: line 3: "}})
    {
        SCOPED_TRACE(complaint);
        const TemporaryFolder prefix, data;
        const fs::path assets = InstallToDamage(prefix.Path());
        ASSERT_TRUE(fs::remove(assets / file));
        if (text)
        {
            ASSERT_TRUE(WriteFileAtomically(assets / file, *text));
        }
        // A returning player, whose start goes past the graphics dialog to the title.
        SavedValues::Write(data.Path(), "DO-NOT-BACKUPResolutionDialogSceneSeen", "int", "1");
        SavedValues::Write(data.Path(), "GameStateDiamonds", "int", "42");

        Desktop desktop;
        desktop.StartGame(data.Path(), {.Program = prefix.Path() / "bin/heartwick"});
        ASSERT_TRUE(desktop.Logs(complaint)) << desktop.GameLog();
        if (!text)
        {
            EXPECT_TRUE(desktop.Logs(fmt::format("can't find its files in {}", assets.string()))) << desktop.GameLog();
        }
        EXPECT_FALSE(desktop.RunningGame().WaitFor(1)) << "the message waits for the player";
        desktop.PressInMessage("Return");
        EXPECT_EQ(desktop.RunningGame().WaitFor(30), EXIT_FAILURE) << desktop.GameLog();
        EXPECT_EQ(SavedValues::Read(data.Path(), "GameStateDiamonds"), "42");
        const std::string log = ReadFile(data.Path() / "log.txt").value_or("");
        EXPECT_TRUE(Contains(log, "Heartwick version ")) << log;
        EXPECT_TRUE(Contains(log, complaint)) << log;
    }
}

// Where the save would lie within the game's installed files, which removing or installing the game again deletes,
// the game names the folder and the ways to choose another, and ends once the player has read it, writing nothing
// there: whether the player's data home makes it so, or an explicit folder does.
TEST(Window, RefusesASaveInsideItsInstalledFiles)
{
    namespace fs = std::filesystem;
    struct Choice
    {
        std::string DataHome;
        std::string DataDir;
        std::string Folder;
    };
    for (const auto& [dataHome, dataDir, folder] :
         {Choice{"share/games", "", "share/games/heartwick"}, Choice{"share", "share/games/heartwick/save", ""}})
    {
        SCOPED_TRACE(dataHome + dataDir);
        const TemporaryFolder prefix;
        InstallToDamage(prefix.Path());
        const fs::path share = prefix.Path() / "share/games/heartwick";
        const auto installed = [&] {
            std::vector<fs::path> found;
            for (const fs::directory_entry& entry : fs::directory_iterator(share))
                found.push_back(entry.path());
            std::ranges::sort(found);
            return found;
        };
        const std::vector<fs::path> before = installed();
        const fs::path save = prefix.Path() / (dataDir.empty() ? folder : dataDir);

        Desktop desktop;
        desktop.StartGame(dataDir.empty() ? fs::path() : save,
                          {.Program = prefix.Path() / "bin/heartwick",
                           .Environment = {"XDG_DATA_HOME=" + (prefix.Path() / dataHome).string()}});
        ASSERT_TRUE(desktop.Logs(fmt::format("won't keep its save in {}", save.string()))) << desktop.GameLog();
        EXPECT_TRUE(
            desktop.Logs("Choose another folder with --data-dir FOLDER, or with the line \"data-dir = FOLDER\""))
            << desktop.GameLog();
        EXPECT_FALSE(desktop.RunningGame().WaitFor(1)) << "the message waits for the player";
        desktop.PressInMessage("Return");
        EXPECT_EQ(desktop.RunningGame().WaitFor(30), EXIT_FAILURE) << desktop.GameLog();
        EXPECT_EQ(installed(), before);
    }
}

} // namespace
} // namespace heartwick
