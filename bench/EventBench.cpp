#include "Budget.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "progression/events/TaskManager.h"

namespace heartwick
{
namespace
{

constexpr const char* Panel = "Popups/Task System/Dialog/Tasks";
// The second day of an event of two weeks, so that a week later it still runs.
const DateTime SecondDay = DateTime::FromDate(2027, 1, 12, 1);

// Every call of the manager's Update from now on finds more than a second gone by, and steps.
void StepAtEveryUpdate(Driver& game, TaskManager& tasks)
{
    Clock::SetTimeScale(10);
    game.Frame(0.2);
    Label& remaining = game.Find(std::string(Panel) + "/Layout/Task 1/ProgressBar/Text")->At<Label>(".");
    remaining.SetText("");
    tasks.Update();
    if (remaining.Text().empty())
        throw std::runtime_error("The step did not run.");
}

// The panel open on its second day, with today's three tasks running.
void OpenWithTasksRunning(Driver& game)
{
    game.Play(fmt::format("set PurchasedTime int 20\ninclude after-tutorial.inc\nuntil \"Bottom UI/EventsBTN\" 10\n"
                          "tap \"Bottom UI/EventsBTN\"\nuntil \"{0}\"\n"
                          "tap \"{0}/Layout/Task 1/Description\"\ntap \"{0}/Layout/Task 2/Description\"\n"
                          "tap \"{0}/Layout/Task 3/Description\"\nwait 2",
                          Panel));
}

double OnceASecondStep()
{
    Driver game(SecondDay);
    OpenWithTasksRunning(game);
    TaskManager& tasks = *TaskManager::Current();
    StepAtEveryUpdate(game, tasks);
    return MillisecondsPerCall([&] { tasks.Update(); });
}

double OpeningThePanel()
{
    Driver game(SecondDay);
    game.Play("include after-tutorial.inc\nuntil \"Bottom UI/EventsBTN\" 10");
    return MillisecondsOf([&] {
        game.Tap("Bottom UI/EventsBTN");
        while (!game.IsShown(Panel))
            game.Frame();
    });
}

double StepAfterAWeekAway()
{
    Driver game(SecondDay);
    OpenWithTasksRunning(game);
    game.Away(7 * 86400);
    game.Play(fmt::format("wait 2\ndismiss \"Popups/Offline Progress/Dialog/Buttons/Close Button\"\n"
                          "tap \"{0}/Layout/Task 1/Description\"\nwait 2",
                          Panel));
    TaskManager& tasks = *TaskManager::Current();
    StepAtEveryUpdate(game, tasks);
    // Building the slots again and reading them back makes the next step the first of the day, as after an absence.
    return MillisecondsPerCall([&] {
        tasks.GetTasks();
        tasks.LoadState();
        tasks.Update();
    });
}

const Budget eventStep{"the event manager's once-a-second step, three tasks running", 0.05, "ms", OnceASecondStep};
const Budget eventPanel{"opening the event panel, its packages on disk", 16, "ms", OpeningThePanel};
const Budget eventAway{"the event manager's first step after a week away", 2, "ms", StepAfterAWeekAway};

} // namespace
} // namespace heartwick
