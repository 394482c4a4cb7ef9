/*
 * Measures the store against one frame's time: opening it once on a fresh game, and refreshing it
 * repeatedly while it is open. Both start from the same script.
 */
#include "Budget.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "presentation/navigation/PanelScript.h"
#include "store/Store2.h"

namespace heartwick
{
namespace
{

constexpr double frameBudget = 16;
constexpr std::string_view withCatalogue = "include after-tutorial.inc\nwait 2";

// The first time is the slowest: the page also sets itself up and is laid out.
const Budget opening{"opening the store", frameBudget, "ms", [] {
                         Driver game;
                         game.Play(withCatalogue);
                         // Timed as one single run, since a repeat would find the page already set
                         // up. The frame belongs to the figure because layout follows the click.
                         return MillisecondsOf([&game] {
                             GameState::currentState->At<PanelScript>(".").ClickBasicBundles();
                             game.Frame();
                         });
                     }};

const Budget refresh{"refreshing the store", frameBudget, "ms", [] {
                         Driver game;
                         game.Play(withCatalogue);
                         // The store is opened before the timing, so the figure holds the refresh
                         // alone.
                         game.Tap("Bottom UI/StoreBTN");
                         return MillisecondsPerCall([] { Store2::Current()->UpdateUI(); });
                     }};

} // namespace
} // namespace heartwick
