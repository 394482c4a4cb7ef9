/*
 * Times a panel switch and a language switch, each in a game of its own that has played the
 * after-tutorial script, and keeps the slowest step instead of a mean, since one long frame is
 * what shows. The two constants at the end tie each function to its limit.
 */
#include "Budget.h"
#include "driver/Driver.h"

#include "core/hub/GameState.h"
#include "engine/ui/Layout.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"

#include <algorithm>

namespace heartwick
{
namespace
{

// At 60 frames per second a frame lasts 1000 / 60 = 16.7 ms, so a step within this limit fits into
// one.
constexpr double FrameMilliseconds = 16;

double SlowestPanelSwitch()
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    double slowest = 0;
    for (const auto door : {&PanelScript::ClickJob, &PanelScript::ClickHobby, &PanelScript::ClickSkill,
                            &PanelScript::ClickReset, &PanelScript::ClickStore, &PanelScript::ClickGirl})
    {
        slowest = std::max(slowest, MillisecondsOf([&] {
                               std::invoke(door, *GameState::currentState->Get<PanelScript>());
                               Layout::Flush();
                           }));
        // Outside the timing, so the pause between two switches never enters the figure.
        game.Wait(0.5);
    }
    return slowest;
}

// The package arrives on some later frame, so the frames after the request count too.
double SlowestStepOfALanguageSwitch()
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 1");
    double slowest = MillisecondsOf([] { Translations::InitLanguage(Language::German); });
    for (int frame = 0; frame < 10; ++frame)
        slowest = std::max(slowest, MillisecondsOf([&] { game.Frame(); }));
    // A load that fails could be quick and pass the budget, so it has to end in an exception
    // instead of a figure.
    if (Translations::SelectedLanguage() != Language::German)
        throw std::runtime_error("German did not load");
    return slowest;
}

const Budget panelSwitch{"the slowest panel switch", FrameMilliseconds, "ms", SlowestPanelSwitch};
const Budget languageSwitch{"the slowest step of a language switch", FrameMilliseconds, "ms",
                            SlowestStepOfALanguageSwitch};

} // namespace
} // namespace heartwick
