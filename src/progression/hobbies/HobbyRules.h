#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace heartwick
{

struct HobbyModel;

// How far a hobby has come: its level, and the seconds spent towards the next.
struct HobbyProgress
{
    int Level = 0;
    double CurrentTime = 0;
};

// The length in seconds of each level, from 0 to the top one.
std::vector<double> HobbyLevelTimes(const HobbyModel& hobby);

// Practises for `seconds`. Time left over at the top level is dropped.
HobbyProgress PractiseHobby(std::span<const double> levelTimes, HobbyProgress progress, double seconds);

// "59s", "1m 1s", "1h 1m 1s", "1d 1h 0m"; empty below zero.
std::string HobbyCountdownText(std::int64_t seconds);

} // namespace heartwick
