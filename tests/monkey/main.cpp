/*
 * Command line for treating the game badly: random play, kills, or damaged saves and tables, one
 * subcommand at a time. Random play is divided twice: PlayGames splits the steps into games with
 * consecutive seeds, and PlayGame splits a game into runs, each in a child process. The runs of a
 * game share a data folder and a clock that moves on between them, so each run starts from what
 * the one before left behind, be it closed or crashed.
 */
#include "monkey/Fuzzer.h"
#include "monkey/Killer.h"
#include "monkey/Monkey.h"
#include "platform/Config.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fstream>

namespace heartwick
{
namespace
{

// A monkey erases its game sooner or later, so it gets a fresh one this often.
constexpr int StepsPerGame = 2000;
constexpr int MostStepsPerRun = 900;

// What the game rightly reports while the back-end is down, of a portrait whose download failed for that reason, and
// when its token ran out during an absence.
constexpr std::string_view OutageErrors = R"(
    allow "Couldn't connect to server|ServiceUnavailable"
    allow "^Could not find type"
    allow "analytics data: .401."
)";

// Plays one saved game, through as many restarts and crashes as it takes.
bool PlayGame(const std::string& game, int steps, std::uint64_t seed, bool draw)
{
    // Lives as long as the game does, so that the saves outlast the single runs.
    const TemporaryFolder folder;
    platform::GetConfig().DataDir = folder.Path();
    // Any other game is first played up to its starting point by a script, in this process and
    // before the first child starts.
    if (game != "new")
        Driver().Play(fmt::format("include {}-game.inc", game));

    std::mt19937_64 chance(seed);
    // A child can't change this process's variables, so it hands back its step count in a file.
    const std::filesystem::path tally = folder.Path() / "steps";
    for (std::optional now = Driver::DefaultStart(); steps > 0;)
    {
        const std::uint64_t runSeed = chance();
        // Between 1 and 900 steps, but no more than are left: with 500 left, a draw of 899 gives
        // 500.
        const int runSteps = std::min(steps, 1 + static_cast<int>(chance() % MostStepsPerRun));
        // The clock goes on from where the last run ended, plus an absence of up to 19,999
        // seconds.
        now = RunInChild(now->AddSeconds(static_cast<double>(chance() % 20000)), runSeed, [&](Driver& driver) {
            driver.Play(OutageErrors);
            if (draw)
                driver.DrawFrames();
            Monkey monkey(driver, runSeed);
            monkey.Play(runSteps);
            // The temporary stream closes at the end of this statement, so the count is on disk
            // before the run ends in a crash.
            std::ofstream(tally) << monkey.StepsTaken();
            return runSeed % 3 == 0 ? Ending::Crash : Ending::Close;
        });
        if (!now)
            return false;
        int taken = 0;
        std::ifstream(tally) >> taken;
        // At least one step is taken off, so the loop ends even if the game quits at once or the
        // count can't be read.
        steps -= std::max(1, taken);
    }
    return true;
}

// With 5000 steps and seed 7 it plays games of 2000, 2000 and 1000 steps with the seeds 7, 8 and
// 9. A failed game doesn't stop the ones after it.
bool PlayGames(const std::string& game, int steps, std::uint64_t seed, bool draw)
{
    int failures = 0;
    for (int done = 0; done < steps; done += StepsPerGame, ++seed)
        if (!PlayGame(game, std::min(StepsPerGame, steps - done), seed, draw))
        {
            // This is the failed game's own seed, so a repeat starts with that game.
            fmt::print(stderr, "  (again with: play --game {} --seed {})\n", game, seed);
            ++failures;
        }
    fmt::print("{} steps on a {} game: {} failures\n", steps, game, failures);
    return failures == 0;
}

} // namespace
} // namespace heartwick

int main(int argc, char** argv)
{
    std::string game = "new";
    int steps = heartwick::StepsPerGame;
    int times = 200;
    std::uint64_t seed = 1;
    double seconds = 180;
    bool draw = false;

    CLI::App options("Treats Heartwick badly");
    // Fallthrough lets --seed follow the subcommand. Subcommands inherit it when they are added,
    // so it has to be set before them.
    options.require_subcommand(1)->fallthrough();
    options.add_option("--seed", seed);
    CLI::App* play = options.add_subcommand("play", "Random taps, drags, back keys, absences, restarts and outages");
    play->add_option("--game", game, "new, middle or late");
    play->add_option("--steps", steps);
    play->add_flag("--draw", draw, "Draw every frame");
    options.add_subcommand("kill", "SIGKILL at random moments")->add_option("--times", times);
    CLI::App* saves = options.add_subcommand("fuzz-saves", "Damaged save texts");
    CLI::App* tables = options.add_subcommand("fuzz-tables", "Damaged tables");
    for (CLI::App* fuzz : {saves, tables})
        fuzz->add_option("--seconds", seconds);
    // On a wrong option or a request for help, this macro returns from main.
    CLI11_PARSE(options, argc, argv);

    try
    {
        engine::Log::SetThreshold(engine::Log::Level::Error);
        if (*play)
            return heartwick::PlayGames(game, steps, seed, draw) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (*saves || *tables)
            return (*saves ? heartwick::FuzzSaves : heartwick::FuzzTables)(seconds, seed) ? EXIT_SUCCESS : EXIT_FAILURE;
        // Gives no result to test here, so it is an exception that turns into a failing exit
        // status.
        heartwick::KillRepeatedly(times, seed);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "FAILED {}\n", error.what());
        return EXIT_FAILURE;
    }
}
