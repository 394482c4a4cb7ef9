#include "bot/Bot.h"
#include "engine/app/Application.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace heartwick
{
namespace
{

const std::map<std::string, std::string_view> Destinations{
    {"reset", Pace::FirstReset}, {"cast", Pace::EveryoneMet}, {"lovers", Pace::EveryoneLoved}};

// The bot never closes the game, so it outlives its sign-in. Telemetry is refused until the next call renews that.
constexpr std::string_view ExpiredSignIn = R"(allow "Error sending analytics data: .401.")";

bool Play(std::string_view goal, bool diary, const std::filesystem::path& snapshots)
{
    Driver driver;
    driver.Play(ExpiredSignIn);
    Bot bot(driver, diary, snapshots);
    const Pace& pace = bot.GetPace();
    try
    {
        bot.PlayUntil(goal);
    }
    catch (const std::exception& error)
    {
        const std::filesystem::path picture = std::filesystem::temp_directory_path() / "heartwick-bot.png";
        Application::SaveScreenshot(picture);
        fmt::print(stderr, "STUCK after {}, see {}: {}\n", DescribeSeconds(pace.Seconds()), picture.string(),
                   error.what());
        return false;
    }

    fmt::print("{} taps\n", bot.Taps());
    for (const std::string& figure : pace.Figures())
        fmt::print("{}\n", figure);
    std::fflush(stdout);
    const std::vector<std::string> faults = pace.Faults();
    for (const std::string& fault : faults)
        fmt::print(stderr, "OFF THE PACE {}\n", fault);
    return faults.empty();
}

} // namespace
} // namespace heartwick

int main(int argc, char** argv)
{
    std::string goal = "cast";
    bool diary = false;
    std::filesystem::path snapshots;

    CLI::App options("Plays Heartwick from a new game by taps alone, and checks its pace");
    options.add_option("--until", goal, "The first reset, the whole core cast met, or all of them Lovers")
        ->check(CLI::IsMember(heartwick::Destinations));
    options.add_flag("--diary", diary, "Print the standing after every visit");
    options.add_option("--snapshots", snapshots, "Save screenshots of minutes 5, 15, 25 and 40 in this folder")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(options, argc, argv);

    engine::Log::SetThreshold(engine::Log::Level::Error);
    return heartwick::Play(heartwick::Destinations.at(goal), diary, snapshots) ? EXIT_SUCCESS : EXIT_FAILURE;
}
