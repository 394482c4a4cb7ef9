#include "bot/Bot.h"

#include "bot/Courtship.h"
#include "bot/Moves.h"
#include "bot/Prompts.h"
#include "bot/Standing.h"
#include "bot/Timetable.h"
#include "bot/Wants.h"
#include "core/economy/FreeTime.h"
#include "core/hub/GameState.h"
#include "engine/app/Application.h"

#include <algorithm>

namespace heartwick
{

namespace
{

constexpr double SecondsPerHour = 3600, SecondsPerDay = 24 * SecondsPerHour;

constexpr double FirstEveningSeconds = 2 * SecondsPerHour;
// The hours of the day, counted from the one at which the first evening began: breakfast, lunch and the evening.
constexpr double VisitHours[]{13, 18, 24};
constexpr double VisitSeconds = 8 * 60;
// A visit ends early when there has been nothing to do for this long.
constexpr double VisitPatienceSeconds = 20;
constexpr double IdleFrameSeconds = 3;
constexpr double ReplanSeconds = 20;

// A reset is taken when it doubles the speed, or adds a fair share to it after a long run.
constexpr double LongRunSeconds = 3 * SecondsPerDay;
constexpr double FairShare = 0.3;

// Of the first evening: the screen as the player saw it at these minutes.
constexpr int SnapshotMinutes[]{5, 15, 25, 40};

constexpr double LongestPromptSeconds = 600;
constexpr double WallSeconds = 10 * SecondsPerDay;

} // namespace

void Bot::PlayUntil(std::string_view mark)
{
    goal = mark;
    hands.PassTitle();
    Sit(FirstEveningSeconds, FirstEveningSeconds);
    while (!pace.HasReached(goal))
    {
        CheckProgress();
        LeaveUntilNextVisit();
        Sit(VisitSeconds, VisitPatienceSeconds);
    }
}

void Bot::Sit(double seconds, double patienceSeconds)
{
    sittingEnds = pace.Seconds() + seconds;
    double lastBusy = pace.Seconds();
    AnswerPrompts();
    while (!pace.HasReached(goal) && pace.Seconds() < std::min(sittingEnds, lastBusy + patienceSeconds))
    {
        if (Act())
            lastBusy = pace.Seconds();
        else
            hands.Wait(IdleFrameSeconds);
        AnswerPrompts();
        TakeSnapshots();
    }
    if (keepsDiary)
        fmt::print("{:>11}  {}\n", DescribeSeconds(pace.Seconds()), DescribeStanding());
}

bool Bot::Act()
{
    if (pace.Seconds() >= nextReplan)
    {
        Replan(0);
        AnswerPrompts();
    }
    const std::optional<Move> move = ChooseMove();
    // Whatever can still be had at once adds to the bonus, so it comes before a reset.
    const bool resetting = (!move || !move->EndsInLevel) && IsResetDue();
    const bool worthMaking = resetting || move.has_value();
    pace.NoteChoice(worthMaking);
    if (resetting)
        Reset();
    else if (!move)
        return false;
    else if (move->What == Move::Kind::Date && FreeTime::Free() < move->Amount)
        Replan(move->Amount);
    else
        MakeMove(hands, *move);
    // The move took the player's time.
    pace.NoteChoice(worthMaking);
    return true;
}

void Bot::AnswerPrompts()
{
    const double began = pace.Seconds();
    do
    {
        pace.Watch();
        if (pace.Seconds() - began > LongestPromptSeconds)
            throw std::runtime_error("there seems to be no way out of this screen");
    } while (AnswerPrompt(hands));
}

void Bot::Replan(int blocksKeptFree)
{
    if (ArrangeTimetable(hands, ReplanSeconds, blocksKeptFree))
        nextReplan = pace.Seconds() + ReplanSeconds;
}

bool Bot::IsResetDue() const
{
    const double speed = GameSpeed();
    const double bonus = GameState::currentState->PendingPrestige.Value();
    const double share = pace.Seconds() - runBegan > LongRunSeconds ? FairShare : 1;
    return speed < GameState::MaximumPrestige && bonus >= std::min(speed * share, GameState::MaximumPrestige - speed);
}

void Bot::Reset()
{
    if (!hands.Open("Reset", "ResetBTN") || !hands.Tap("Reset/Bottom Box/Buttons/Reset Button"))
        return;
    runBegan = nextReplan = pace.Seconds();
    // Nobody leaves a new run before it is under way.
    sittingEnds = std::max(sittingEnds, runBegan + VisitSeconds);
}

void Bot::LeaveUntilNextVisit()
{
    const double dayBegan = std::floor(pace.Seconds() / SecondsPerDay) * SecondsPerDay;
    const double hour = *std::ranges::upper_bound(VisitHours, (pace.Seconds() - dayBegan) / SecondsPerHour);
    const double nextVisit = dayBegan + hour * SecondsPerHour;
    while (!ArrangeTimetable(hands, nextVisit - pace.Seconds(), 0))
        AnswerPrompts();
    hands.GoAway(nextVisit - pace.Seconds());
}

void Bot::TakeSnapshots()
{
    if (snapshotFolder.empty() || snapshotsTaken >= std::size(SnapshotMinutes) ||
        pace.Seconds() < SnapshotMinutes[snapshotsTaken] * 60)
        return;
    const std::filesystem::path file =
        snapshotFolder / fmt::format("minute-{:02}.png", SnapshotMinutes[snapshotsTaken++]);
    if (!Application::SaveScreenshot(file))
        throw std::runtime_error("could not save " + file.string());
}

void Bot::CheckProgress() const
{
    if (pace.SecondsWithoutNews() > WallSeconds)
        throw std::runtime_error(fmt::format("a wall: no new character or love level for {}\n{}\n{}",
                                             DescribeSeconds(pace.SecondsWithoutNews()), DescribeStanding(),
                                             DescribeObstacles()));
}

} // namespace heartwick
