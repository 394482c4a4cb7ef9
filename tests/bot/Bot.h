#pragma once

#include "bot/Hands.h"
#include "bot/Pace.h"

namespace heartwick
{

// Plays a new game as a sensible person who buys nothing would: one long evening, then a few short visits a day.
class Bot
{
public:
    // With `diary` it prints where it stands after every sitting. With a folder for `snapshots` it saves a screenshot
    // there at each of the minutes of SnapshotMinutes.
    Bot(Driver& game, bool diary, std::filesystem::path snapshots = {})
        : hands(game), keepsDiary(diary), snapshotFolder(std::move(snapshots))
    {
    }

    // Throws, saying where it is stuck, when it makes no progress.
    void PlayUntil(std::string_view mark);
    const Pace& GetPace() const { return pace; }
    long Taps() const { return hands.Taps(); }

private:
    void Sit(double seconds, double patienceSeconds);
    // False when there was nothing to do.
    bool Act();
    void AnswerPrompts();
    void Replan(int blocksKeptFree);
    bool IsResetDue() const;
    void Reset();
    void LeaveUntilNextVisit();
    void CheckProgress() const;
    void TakeSnapshots();

    Hands hands;
    Pace pace;
    bool keepsDiary;
    std::filesystem::path snapshotFolder;
    std::size_t snapshotsTaken = 0;
    std::string_view goal;
    // On the pace's clock.
    double sittingEnds = 0;
    double runBegan = 0;
    double nextReplan = 0;
};

} // namespace heartwick
