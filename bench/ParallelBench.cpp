// The way into and out of a parallel event, and what the events' schedule costs the main game's start.

#include "Budget.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "engine/ui/ScrollView.h"
#include "presentation/events/PesManager.h"

#include <algorithm>

namespace heartwick
{
namespace
{

constexpr const char* EnterButton =
    "Store Revamp/Content/Bundles Content/Value Bundles Scroll View/Content/PES Storebundle/Enter PES Button";
// The portal's sting plays for this long whatever the machine; the budgets below leave room for it.
constexpr double StingMilliseconds = 450;

struct WeekendGame : Driver
{
    WeekendGame()
    {
        Play("include parallel/bought-manor.inc");
        DrawFrames();
    }

    // Frames from a tap to the other universe's ready scene: their wall time, plus the sting's, and the slowest.
    std::pair<double, double> CrossOver(std::string_view path, bool intoEvent)
    {
        double slowest = 0;
        const double total = MillisecondsOf([&] {
            Tap(path);
            while (!(GameState::UniverseReady.Value() && Universe::PES == intoEvent))
                slowest = std::max(slowest, MillisecondsOf([this] { Frame(); }));
        });
        return {total + StingMilliseconds, slowest};
    }
};

const Budget entering{"entering an event, tap to its ready scene, with the sting", 700, "ms", [] {
                          WeekendGame game;
                          return game.CrossOver(EnterButton, true).first;
                      }};

const Budget leaving{"leaving an event, tap to the main game's ready scene, with the sting", 700, "ms", [] {
                         WeekendGame game;
                         game.CrossOver(EnterButton, true);
                         game.Play("include parallel/manor-welcome.inc");
                         return game.CrossOver("Bottom UI/ReturnBTN", false).first;
                     }};

// The frames that show the portal: the tap's, which leaves the scene and shows it, and those that play while the
// other scene is built behind it; not the frame that starts that scene.
double SlowestPortalFrame(WeekendGame& game, std::string_view path)
{
    // The button is on screen, and drawn, before the player taps it.
    const Ref<Node> button = game.Find(path);
    for (Ref<Node> around = button ? button->Parent() : nullptr; around; around = around->Parent())
        if (const Ref<ScrollView> scroll = around->Get<ScrollView>())
            scroll->ScrollIntoView(*button);
    game.Wait(0.5);
    double slowest = MillisecondsOf([&] { game.Tap(path); });
    while (Scene::CurrentName() != "Portal")
        slowest = std::max(slowest, MillisecondsOf([&game] { game.Frame(); }));
    for (;;)
    {
        const double frame = MillisecondsOf([&game] { game.Frame(); });
        if (Scene::CurrentName() != "Portal")
            return slowest;
        slowest = std::max(slowest, frame);
    }
}

const Budget portalIn{"the slowest of the portal's frames on the way into an event", 8, "ms", [] {
                          WeekendGame game;
                          return SlowestPortalFrame(game, EnterButton);
                      }};

const Budget portalOut{"the slowest of the portal's frames on the way out of an event", 8, "ms", [] {
                           WeekendGame game;
                           game.CrossOver(EnterButton, true);
                           game.Play("include parallel/manor-welcome.inc");
                           return SlowestPortalFrame(game, "Bottom UI/ReturnBTN");
                       }};

// What the main game's start does besides for two scheduled events: their packages, times and art.
const Budget scheduled{"loading two scheduled events at the main game's start", 50, "ms", [] {
                           Driver game;
                           game.Play("include after-tutorial.inc\nwait 2");
                           const std::vector<PESData> schedule{{.AssetBundle = "universe/pes/murder_mystery"},
                                                               {.AssetBundle = "universe/pes/lantern_regatta"}};
                           PesManager::LoadedPES.clear();
                           PesManager::Initialized = false;
                           return MillisecondsOf([&] {
                               GameState::currentState->StartTask(PesManager::LoadPes(schedule));
                               while (!PesManager::Initialized)
                                   game.Frame();
                           });
                       }};

} // namespace
} // namespace heartwick
