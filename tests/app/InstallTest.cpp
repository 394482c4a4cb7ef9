#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/Files.h"
#include "support/Desktop.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view AppId = "ca.quillmere.heartwick";

std::string LogFile(const fs::path& data)
{
    return ReadFile(data / "log.txt").value_or("");
}

// Installed to a prefix of its own, the game is started from there as a player's desktop would, with a sound device to
// look for and without --verbose; it finds its content under the prefix and keeps the terminal quiet.
TEST(InstalledGame, PlaysFromItsPrefixAndSaysNothingInTheTerminal)
{
    const auto [play, accept] = Desktop::FirstStartButtons();
    const TemporaryFolder prefix, data;
    const fs::path build = fs::path(BuiltProgram("heartwick")).parent_path().parent_path();
    ASSERT_EQ(Process({"cmake", "--install", build, "--prefix", prefix.Path()}, {}, data.Path() / "install.txt").Wait(),
              0)
        << ReadFile(data.Path() / "install.txt").value_or("");
    const fs::path share = prefix.Path() / "share";
    for (const fs::path& file :
         {prefix.Path() / "bin/heartwick-server", share / "applications" / fmt::format("{}.desktop", AppId),
          share / "metainfo" / fmt::format("{}.metainfo.xml", AppId),
          share / "icons/hicolor/48x48/apps" / fmt::format("{}.png", AppId),
          share / "icons/hicolor/scalable/apps" / fmt::format("{}.svg", AppId),
          share / "heartwick/content/resources/android_manifest.json", share / "heartwick/assets/theme.xml"})
        EXPECT_TRUE(fs::is_regular_file(file)) << file;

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
}

} // namespace
} // namespace heartwick
