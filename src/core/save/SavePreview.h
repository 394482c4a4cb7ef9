#pragma once

#include "core/save/PlayerPrefs.h"

namespace heartwick
{

// The figures by which a player can tell one saved game from another.
struct SavePreview
{
    // Reads an imported save. What it lacks counts as 0.
    explicit SavePreview(const PrefMap& values);

    double Money = 0;
    int Diamonds = 0;
    int Achievements = 0;
    int Girls = 0;
    int Hobbies = 0;
    int TimeBlocks = 0;
    int Jobs = 0;
};

} // namespace heartwick
