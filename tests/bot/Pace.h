#pragma once

#include "core/Prelude.h"

#include <map>

namespace heartwick
{

// Notes and prints when the player reaches each mark of the road, and holds the times against docs/content.md, "Pace".
class Pace
{
public:
    static constexpr std::string_view FirstReset = "first reset taken";
    static constexpr std::string_view EveryoneMet = "every core character met";
    static constexpr std::string_view EveryoneLoved = "every core character a Lover";

    // Looks at the game for anything new.
    void Watch();
    bool HasReached(std::string_view mark) const { return reached.contains(mark); }

    // Since the game was first opened.
    double Seconds() const;
    // Since a core character was last met, or rose higher than ever before.
    double SecondsWithoutNews() const { return Seconds() - lastNews; }
    // Whether the player has something to do at this moment that he can afford: a move, or a reset worth taking.
    void NoteChoice(bool worthMaking);
    // The figures of the first hour and of the road to the first reset, on one line each.
    std::vector<std::string> Figures() const;
    // A sentence for each mark that came too early or too late.
    std::vector<std::string> Faults() const;

private:
    void WatchFirstPay();
    void WatchCharacters();
    void WatchIdleBlocks();
    bool InFirstHour() const;
    void Reach(std::string_view mark, std::optional<double> seconds = {});

    DateTime start = Clock::UtcNow();
    std::map<std::string, double, std::less<>> reached;
    std::optional<double> firstJobStarted;
    std::map<short, int> highestLove;
    double lastNews = 0;
    double longestWait = 0;
    double longestWaitBeforeReset = 0;
    // When there was last a choice worth making, and the longest time without one, in the first hour.
    double lastChoice = 0;
    double longestWithoutChoice = 0;
    // Since when at least one more block than the index has been free; the most that stayed free too long.
    std::vector<double> idleSince;
    int mostIdleBlocks = 0;
};

// Such as "4 s", "12 min", "1.5 h" or "20.3 days".
std::string DescribeSeconds(double seconds);

} // namespace heartwick
