/*
 * Starts the game with something broken on disk and checks that the player is told and can go on.
 * One case hides a folder of shipped packages behind a view made of symbolic links, lets the start
 * fail, puts the folder back and retries from the error popup. The other leaves an unreadable save
 * file for the first start. Both send the game their own script instead of calling Start.
 */
#include "core/hub/HubFixture.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/Config.h"

namespace heartwick {
namespace {

namespace fs = std::filesystem;

// A view of the built content in which one folder of shipped packages is missing until it is put back.
class IncompleteContent {
public:
    explicit IncompleteContent(std::string missingFolder) : missing(std::move(missingFolder))
    {
        fs::create_directories(folder.Path() / Shipped);
        fs::create_symlink(built / "resources", folder.Path() / "resources");
        for (const fs::directory_entry& entry : fs::directory_iterator(built / Shipped))
            if (entry.path().filename() != missing)
                fs::create_symlink(entry, folder.Path() / Shipped / entry.path().filename());
        platform::GetConfig().ContentDir = folder.Path();
    }

    void PutBack() const { fs::create_symlink(built / Shipped / missing, folder.Path() / Shipped / missing); }

private:
    static constexpr const char* Shipped = "shipped/Android";

    // Two folders up from the test binary: out/bin/tests gives out/content.
    fs::path built = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    std::string missing;
    TemporaryFolder folder;
};

class MissingTables : public HubFixture, public testing::WithParamInterface<const char*> {};

TEST_P(MissingTables, StopStartUpWithoutTouchingTheSaveUntilARetryFindsThem)
{
    const IncompleteContent content(GetParam());
    game.Play("include returning-player.inc\nset GameStateMoney double 500\nallow \"could not be loaded|\\[ABM\\]\"\nwait 1");
    Scene::Load("HeartwickPortrait");
    game.Play("until \"Popups/Loading Error\" 60\nwait 400 3\nexpect fits");
    // Quits before the tables are loaded: the 500 must stay on disk as it was, and no date may
    // join it.
    Hub().OnApplicationQuit();
    EXPECT_FALSE(GameState::UniverseReady.Value());
    game.Play("expect saved GameStateMoney = 500\nexpect unsaved GameStateDate");

    content.PutBack();
    game.Play("tap \"Popups/Loading Error/Dialog/Retry Button\"\nready\nwait 1\nexpect text \"Top UI/Money Text\" = 500");
}

INSTANTIATE_TEST_SUITE_P(Startup, MissingTables, testing::Values("universe", "lte_data"));

using Startup = HubFixture;

TEST_F(Startup, ThePlayerIsToldOfASaveFileThatCannotBeRead)
{
    // The text is no database, so the game names prefs.db.damaged in its message and then begins
    // like a new game, with the introduction.
    WriteFileAtomically(fs::path(platform::GetConfig().DataDir) / "prefs.db", "This was a saved game once, and is long enough to have a header.");
    game.Play("ready\nexpect text \"Popups/Error Dialog/Error Text\" ~ prefs.db.damaged\ntap \"Popups/Error Dialog/Dialog/OK Button\"");
    EXPECT_TRUE(game.IsShown("Popups/Girl Introduction"));
}

} // namespace
} // namespace heartwick
