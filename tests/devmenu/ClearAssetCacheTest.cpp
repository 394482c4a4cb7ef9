#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

namespace fs = std::filesystem;

std::vector<fs::path> FilesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
        if (!entry.is_directory())
            files.push_back(entry.path());
    return files;
}

// The developer menu's "Clear Asset Cache" takes every downloaded package, those whose names hold a folder too, and
// leaves the rest of the data folder: the save, the device's id and the back-end's own folder.
TEST(ClearAssetCache, RemovesEveryDownloadedPackageAndNothingElse)
{
    const TemporaryFolder data;
    platform::Config& config = platform::GetConfig();
    config.DataDir = data.Path();
    config.TestDevice = true;
    const fs::path packages = data.Path() / "packages";
    const std::vector<fs::path> planted{packages / "diduvive/diduvive_human_mobile_abcd.bundle",
                                        packages / "top_abcd.bundle"};
    for (const fs::path& file : planted)
        ASSERT_TRUE(WriteFileAtomically(file, "a package"));

    ErrorLog log(true);
    Driver game;
    game.Play("include after-tutorial.inc\ninclude devmenu/misc-panel.inc\nwait 6");
    // With any that the game itself downloaded meanwhile.
    const std::vector<fs::path> cached = FilesBelow(packages);
    ASSERT_GE(cached.size(), planted.size());
    const std::vector<fs::path> kept = FilesBelow(data.Path() / "server");
    ASSERT_FALSE(kept.empty());

    game.Play("tap \"Popups/Debug/Debug Panels/Miscellaneous Panel/Scroll View/Viewport/Content/Clear Asset Cache "
              "Button\"");
    EXPECT_EQ(std::ranges::count(log.Lines, fmt::format("Removed {} downloaded packages", cached.size())), 1);
    for (const fs::path& file : cached)
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(packages / "diduvive"));
    for (const fs::path& file : kept)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::is_regular_file(data.Path() / "device-id"));

    game.Close();
    EXPECT_EQ(SavedValues::Read(data.Path(), "TermsVersionAccepted"), "1");
}

} // namespace
} // namespace heartwick
