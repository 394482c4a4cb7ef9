/*
 * Plays a script from a file or standard input and tells by the exit code whether it passed. The
 * script is read whole first, then cut at each restart or crash; the stretches run one after
 * another in child processes, each taking its clock from where the one before ended. The data
 * folder is settled before the first child starts.
 */
#include "app/Options.h"
#include "driver/ChildRun.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

namespace heartwick
{
namespace
{

bool EndsRun(const ScriptLine& line)
{
    return line.Words[0] == "restart" || line.Words[0] == "crash";
}

// These commands are run again in each later process, which starts without what earlier ones set.
bool OutlastsRun(const ScriptLine& line)
{
    return line.Words[0] == "allow" || line.Words[0] == "backend";
}

double SecondsClosed(const ScriptLine& line)
{
    // A bare restart takes no time, while "restart 3600" moves the clock on by an hour.
    const auto seconds = line.Words.size() == 1 ? 0.0 : ParseNumber<double>(line.Words[1]);
    if (!seconds || line.Words.size() > 2)
        throw std::runtime_error(line.Where + "\n  expected a number of seconds");
    return *seconds;
}

// Each stretch between two restarts is played by a new process.
bool PlayScript(const std::vector<ScriptLine>& lines, DateTime now, std::uint64_t seed)
{
    // Each stretch gets the next seed: from 1, the process after the first restart plays with 2.
    for (auto first = lines.begin();; ++seed)
    {
        const auto last = std::find_if(first, lines.end(), EndsRun);
        const auto end = RunInChild(now, seed, [&](Driver& driver) {
            // Goes from the script's very start, not from this stretch, to pick up the earlier
            // commands that outlast a run.
            for (auto line = lines.begin(); line != last; ++line)
                if (line >= first || OutlastsRun(*line))
                    driver.Execute(*line);
            if (last != lines.end())
                driver.Start();
            return last != lines.end() && last->Words[0] == "crash" ? Ending::Crash : Ending::Close;
        });
        // A child that gives no end time has failed, and the stretches after it are not played.
        if (!end || last == lines.end())
            return end.has_value();
        now = end->AddSeconds(SecondsClosed(*last));
        first = last + 1;
    }
}

std::string ReadInput(const std::string& script)
{
    if (script == "-")
        return {std::istreambuf_iterator<char>(std::cin), {}};
    if (const auto text = ReadFile(script))
        return *text;
    throw std::runtime_error(script + " can't be read");
}

} // namespace
} // namespace heartwick

int main(int argc, char** argv)
{
    using namespace heartwick;

    std::string script;
    std::string now = Driver::DefaultStart().ToIso();
    std::uint64_t seed = 1;
    CLI::App options("Plays Heartwick by a script, with no window or sound, on a virtual clock");
    options.add_option("script", script, "The script, or - for standard input")->required();
    options.add_option("--now", now, "When the clock starts")->capture_default_str();
    options.add_option("--seed", seed, "The seed of all chance")->capture_default_str();
    AddGameOptions(options);
    CLI11_PARSE(options, argc, argv);

    try
    {
        const std::optional<DateTime> start = DateTime::ParseIso(now);
        if (!start)
            throw std::runtime_error("--now takes a time such as 2027-01-04T12:00:00Z");
        // Declared outside the if so that the temporary folder lives until PlayScript has
        // returned.
        std::optional<TemporaryFolder> folder;
        if (platform::GetConfig().DataDir.empty())
            platform::GetConfig().DataDir = folder.emplace().Path();
        return PlayScript(ReadScript(ReadInput(script), script), *start, seed) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "FAILED {}\n", error.what());
        return EXIT_FAILURE;
    }
}
