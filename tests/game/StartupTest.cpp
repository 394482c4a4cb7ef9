/*
 * Starts the game under bad conditions (content missing, no characters in the tables, an
 * unreadable save) and checks through its popups and saved values that it stops or recovers in
 * good order. The built content stays as it is: a test that needs a gap fills `view` with symlinks
 * and points ContentDir there, before the script that starts play.
 */
#include "core/data/Universe.h"
#include "core/hub/HubFixture.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{

namespace fs = std::filesystem;

class Startup : public HubFixture
{
protected:
    // Has the game run on a view of the built content that lacks one file or folder.
    void LeaveOut(const fs::path& missing)
    {
        // Goes down the missing path one step at a time. For `a/b` the root gets links to all but
        // `a`, then a real folder `a` gets links to all but `b`, so `b` alone is absent.
        fs::path folder;
        for (const fs::path& step : missing)
        {
            fs::create_directory(view.Path() / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(built / folder))
                if (entry.path().filename() != step)
                    fs::create_symlink(entry, view.Path() / folder / entry.path().filename());
            folder /= step;
        }
        platform::GetConfig().ContentDir = view.Path();
    }

    void OpenMainScene()
    {
        game.Play("include returning-player.inc\nset GameStateMoney double 500\nallow lte_data/data\nwait 1");
        Scene::Load("HeartwickPortrait");
    }

    // An executable at `out/tests/run` gives `out/content`. The path must be absolute, since a
    // relative link would be resolved from its own folder in `view`.
    const fs::path built = fs::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    TemporaryFolder view;
};

TEST_F(Startup, StopsWithoutTheEventTablesAndLeavesTheSaveAlone)
{
    const fs::path manifest = "resources/android_manifest.json";
    LeaveOut(manifest);
    // Possible only because the manifest was left out: the changed copy becomes a real file in
    // `view`, with no link to the built one in its place.
    WriteFileAtomically(view.Path() / manifest,
                        ReplaceAll(*ReadFile(built / manifest), "lte_data/data", "lte_data/gone"));
    OpenMainScene();
    game.Play("until \"Popups/Loading Error\"\nwait 400 3\nexpect fits");
    EXPECT_FALSE(GameState::UniverseReady.Value());
    // The 500 is what OpenMainScene put in the save. GameStateDate must still be absent, so a quit
    // that stored it would fail here.
    game.Play("tap \"Popups/Loading Error/Dialog/Quit Button\"\nexpect quit\nexpect saved GameStateMoney = 500\nexpect "
              "unsaved GameStateDate");
}

TEST_F(Startup, AsksForGameDataThatIsNotOnTheDeviceAndCanBeTriedAgain)
{
    LeaveOut("shipped/Android/universe");
    OpenMainScene();
    // Declining leads to the error, and its retry must ask again instead of failing at once. The
    // 500 at the end shows that the save came through both attempts.
    game.Play(R"(until "Popups/Download Content Popup"
                 tap "Popups/Download Content Popup/Dialog/Bottom/Later Button"
                 until "Popups/Loading Error"
                 tap "Popups/Loading Error/Dialog/Retry Button"
                 until "Popups/Download Content Popup"
                 tap "Popups/Download Content Popup/Dialog/Bottom/Accept Button"
                 ready
                 wait 1
                 expect hidden "Popups/Loading Error"
                 expect text "Top UI/Money Text" = 500)");
}

TEST_F(Startup, ANewGameStartsEvenIfTheTablesHoldNoCharacter)
{
    Start();
    Hub().ResetAll();
    game.Wait(1);
    Universe::Boys().Clear();
    game.Play("allow \"who does not exist\"\nready\ntap \"Bottom UI/JobsBTN\"\nwait 6\nexpect shown Jobs\nexpect "
              "unsaved Tutorial");
}

TEST_F(Startup, ThePlayerIsToldOfASaveFileThatCannotBeRead)
{
    // Has to be in place before the game opens its store. The text lacks the signature with which
    // an SQLite file begins.
    WriteFileAtomically(fs::path(platform::GetConfig().DataDir) / "prefs.db",
                        "This was a saved game once, and is long enough to have a header.");
    game.Play("ready\nexpect text \"Popups/Error Dialog/Error Text\" ~ prefs.db.damaged\ntap \"Popups/Error "
              "Dialog/Dialog/OK Button\"");
    EXPECT_TRUE(game.IsShown("Popups/Girl Introduction"));
}

} // namespace
} // namespace heartwick
