/*
 * Measures the characters: building their models from the table, showing a portrait after a click,
 * and the memory that stays after portraits and album have been seen. The last two share
 * BeginWithEveryone, which gets the packages cached first, so that no download is part of their
 * figures, and Select, which runs frames until the portrait is there.
 */
#include "Budget.h"
#include "driver/Driver.h"
#include "support/ShippedRules.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/TableLoaders.h"
#include "core/hub/GameState.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr int FramesBeforeGivingUp = 300;

// Every character is a lover, and his packages are on disk.
void BeginWithEveryone(Driver& game)
{
    // Comes before the script is built, because RosterSize decides how many characters the script
    // covers.
    EnrolShippedCharacters();
    std::string script = "include returning-player.inc\n";
    for (int position = 0; position < RosterSize(); ++position)
        script += fmt::format("set Girl{0}Love int 9\nset Girl{0}LifeDates int 15\n",
                              EnumName(static_cast<GirlName>(position)));
    game.Play(script + "ready");
    game.DrawFrames();

    // The assets are asked for first; the task started below then works through the pending
    // downloads.
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        girl->LoadAssets();
    game.Wait(1);
    GameState::currentState->StartTask(GameState::AssetManager->ProcessPendingDownloadsAsync());
    for (int frame = 0; !std::ranges::all_of(Girl::ActiveGirls, [](const Ref<Girl>& girl) { return girl->IsCached(); });
         ++frame)
    {
        // Packages get ten times the patience of a portrait, 3000 frames, after which an exception
        // ends what would otherwise be an endless loop.
        if (frame > 10 * FramesBeforeGivingUp)
            throw std::runtime_error("the characters' packages did not download");
        game.Frame();
    }
    game.Wait(1);
    for (const char* popup : {"Popups/Download Content Popup", "Popups/Affection Milestone"})
        game.Find(popup)->SetActive(false);
}

// Runs frames until one has been drawn with his portrait.
void Select(Driver& game, Girl& girl)
{
    Girls& screen = *Girls::Current();
    girl.OnClick();
    int frame = 0;
    // Runs at least one frame, even if the screen already names this girl, and gives up after 300.
    do
    {
        if (++frame > FramesBeforeGivingUp)
            throw std::runtime_error("no portrait came for " + girl.Data->Name);
        game.Frame();
    } while (screen.PreviousGirl != &girl);
}

double BuildingAllLevels()
{
    Driver game;
    game.Play("include after-tutorial.inc");
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(Universe::UNIVERSE_DATA_BUNDLE_NAME, true);
    // The request is asynchronous, so the game runs for a second before the bundle is
    // dereferenced.
    game.Wait(1);
    const Package& gamedata = *request.AssetBundle();
    const Table table = ReadTable(*gamedata.LoadText("Boys"));
    const std::vector<Rows> blocks = TableLoaders::GroupRows(table);
    // Reading and grouping the table are done by now; only the construction of the models is
    // timed, and each is dropped at once.
    return MillisecondsPerCall([&] {
        for (const Rows block : blocks)
            BoyModel(gamedata, Universe::MainUniverse, block);
    });
}

double SlowestPortrait()
{
    Driver game;
    BeginWithEveryone(game);
    double slowest = 0;
    for (const Ref<Girl>& girl : Girl::ActiveGirls | std::views::reverse)
        slowest = std::max(slowest, MillisecondsOf([&] { Select(game, *girl); }));
    return slowest;
}

double MemoryKeptAfterSeeingEverything()
{
    Driver game;
    BeginWithEveryone(game);
    // Taken after the packages are cached, so only what the portraits and the album add is
    // counted.
    const double before = ResidentMegabytes();

    for (const Ref<Girl>& girl : Girl::ActiveGirls | std::views::reverse)
    {
        Select(game, *girl);
        game.Wait(1, 5);
    }
    Album& album = *Album::Current();
    album.InitPage0();
    // The division rounds down and the 1 covers the rest: 10 pictures at 4 a page give 2, plus 1
    // for the last two.
    for (int page = 0; page < RosterSize() + album.MaximumPinupCount() / Album::PicturesPerPage + 1; ++page)
    {
        game.Wait(1, 5);
        album.NextPage();
    }
    album.GetNode().SetActive(false);
    // With the album closed, the game gets ten seconds at five frames each to let go of what it no
    // longer needs.
    game.Wait(10, 5);
    return ResidentMegabytes() - before;
}

const Budget allLevels{"building all characters with their 108 levels", 20, "ms", BuildingAllLevels};
const Budget portraitDelay{"a character's portrait, from the tap to the screen", 100, "ms", SlowestPortrait};
const Budget artMemory{"memory kept after all characters and the whole album", 30, "MB",
                       MemoryKeptAfterSeeingEverything};

} // namespace
} // namespace heartwick
