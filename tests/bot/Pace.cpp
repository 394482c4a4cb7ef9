#include "bot/Pace.h"

#include "bot/Wants.h"
#include "core/economy/FreeTime.h"
#include "core/hub/GameState.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "romance/character/Girl.h"

#include <algorithm>

namespace heartwick
{

namespace
{

constexpr double Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

constexpr std::string_view FirstPay = "first pay, from starting the job";
constexpr std::string_view FirstLoveLevel = "first love level";
constexpr std::string_view SecondCharacter = "second character";
constexpr std::string_view ThirdCharacter = "third character";
constexpr std::string_view ResetWorthTaking = "a reset worth taking";
constexpr std::string_view FirstLover = "first Lover";

struct Aim
{
    std::string_view Mark;
    double Earliest;
    double Latest;
};

constexpr Aim Aims[]{
    {FirstPay, 0, 10},
    {FirstLoveLevel, 0, 3 * Minute},
    {SecondCharacter, 0, 15 * Minute},
    {ThirdCharacter, 0, 20 * Minute},
    {ResetWorthTaking, 1 * Hour, 2 * Hour},
    {FirstLover, 0, 3 * Day},
    {Pace::EveryoneMet, 28 * Day, 61 * Day},
};

// In the first hour the player always has a choice worth making, and never leaves many blocks idle for long.
constexpr double FirstHour = 1 * Hour;
constexpr double LongestWithoutChoice = 3 * Minute;
constexpr double IdleSeconds = 3 * Minute;
constexpr int MostIdleBlocks = 3;
// Before the first reset, a new character or a love level comes at least this often.
constexpr double LongestWaitBeforeReset = 10 * Minute;

} // namespace

std::string DescribeSeconds(double seconds)
{
    if (seconds < 2 * Minute)
        return fmt::format("{:.0f} s", seconds);
    if (seconds < 3 * Hour)
        return fmt::format("{:.1f} min", seconds / Minute);
    return seconds < Day ? fmt::format("{:.1f} h", seconds / Hour) : fmt::format("{:.1f} days", seconds / Day);
}

double Pace::Seconds() const
{
    return (Clock::UtcNow() - start).TotalSeconds();
}

void Pace::Watch()
{
    if (!GameState::UniverseReady.Value())
        return;
    WatchFirstPay();
    WatchCharacters();
    WatchIdleBlocks();
    // One that doubles the speed.
    if (GameState::currentState->PendingPrestige.Value() >= 1)
        Reach(ResetWorthTaking);
    if (GameSpeed() > 1 && !HasReached(FirstReset))
    {
        longestWaitBeforeReset = std::max(longestWaitBeforeReset, SecondsWithoutNews());
        Reach(FirstReset);
    }
}

void Pace::WatchFirstPay()
{
    if (!firstJobStarted && JobPanel::FindJob(1)->IsActive)
        firstJobStarted = Seconds();
    if (firstJobStarted && GameState::TotalIncome.Value() > 0)
        Reach(FirstPay, Seconds() - *firstJobStarted);
}

void Pace::WatchCharacters()
{
    const std::vector<Ref<Girl>> cast = CoreCharacters();
    for (const Ref<Girl>& girl : cast)
    {
        const auto known = highestLove.find(girl->Data->Id);
        if (!girl->IsMet() || (known != highestLove.end() && known->second >= girl->Love()))
            continue;
        highestLove[girl->Data->Id] = girl->Love();
        longestWait = std::max(longestWait, SecondsWithoutNews());
        if (!HasReached(FirstReset))
            longestWaitBeforeReset = std::max(longestWaitBeforeReset, SecondsWithoutNews());
        lastNews = Seconds();

        Reach("met " + girl->Data->Name);
        if (girl->Love() > 0)
            Reach(FirstLoveLevel);
        if (girl->Love() >= LoveLevel::Lover)
        {
            Reach(girl->Data->Name + " a Lover");
            Reach(FirstLover);
        }
    }

    if (highestLove.size() > 1)
        Reach(SecondCharacter);
    if (highestLove.size() > 2)
        Reach(ThirdCharacter);
    if (highestLove.size() < cast.size())
        return;
    Reach(EveryoneMet);
    if (std::ranges::all_of(highestLove, [](const auto& entry) { return entry.second >= LoveLevel::Lover; }))
        Reach(EveryoneLoved);
}

bool Pace::InFirstHour() const
{
    return Seconds() <= FirstHour;
}

void Pace::WatchIdleBlocks()
{
    if (!InFirstHour())
        return;
    const double now = Seconds();
    idleSince.resize(std::max(0, FreeTime::Free()), now);
    const auto idleTooLong =
        std::ranges::count_if(idleSince, [now](double since) { return now - since > IdleSeconds; });
    mostIdleBlocks = std::max(mostIdleBlocks, static_cast<int>(idleTooLong));
}

void Pace::NoteChoice(bool worthMaking)
{
    if (!InFirstHour())
        return;
    longestWithoutChoice = std::max(longestWithoutChoice, Seconds() - lastChoice);
    if (worthMaking)
        lastChoice = Seconds();
}

void Pace::Reach(std::string_view mark, std::optional<double> seconds)
{
    if (HasReached(mark))
        return;
    const double time = reached[std::string(mark)] = seconds.value_or(Seconds());
    fmt::print("{:>11}  {:<34} at speed x{:.1f}\n", DescribeSeconds(time), mark, GameSpeed());
    std::fflush(stdout);
}

std::vector<std::string> Pace::Faults() const
{
    std::vector<std::string> faults;
    for (const auto& [mark, earliest, latest] : Aims)
    {
        const auto time = reached.find(mark);
        if (time == reached.end() ? Seconds() > latest : time->second > latest)
            faults.push_back(fmt::format("{}: later than {}", mark, DescribeSeconds(latest)));
        else if (time != reached.end() && time->second < earliest)
            faults.push_back(fmt::format("{}: sooner than {}", mark, DescribeSeconds(earliest)));
    }
    if (longestWithoutChoice > LongestWithoutChoice)
        faults.push_back(fmt::format("nothing to do or nothing affordable in the first hour for {}, more than {}",
                                     DescribeSeconds(longestWithoutChoice), DescribeSeconds(LongestWithoutChoice)));
    if (mostIdleBlocks > MostIdleBlocks)
        faults.push_back(fmt::format("{} blocks idle for more than {} in the first hour, more than {}", mostIdleBlocks,
                                     DescribeSeconds(IdleSeconds), MostIdleBlocks));
    if (longestWaitBeforeReset > LongestWaitBeforeReset)
        faults.push_back(
            fmt::format("a wait of {} for a new character or love level before the first reset, more than {}",
                        DescribeSeconds(longestWaitBeforeReset), DescribeSeconds(LongestWaitBeforeReset)));
    return faults;
}

std::vector<std::string> Pace::Figures() const
{
    return {
        fmt::format("the longest wait for a new character or love level was {}, {} before the first reset",
                    DescribeSeconds(longestWait), DescribeSeconds(longestWaitBeforeReset)),
        fmt::format("in the first hour the longest stretch with nothing to do or nothing affordable was {}, and {} "
                    "blocks were idle for more than {}",
                    DescribeSeconds(longestWithoutChoice), mostIdleBlocks, DescribeSeconds(IdleSeconds)),
    };
}

} // namespace heartwick
