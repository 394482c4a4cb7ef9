#pragma once

#include "romance/models/BoyModel.h"

#include <map>

namespace heartwick
{

namespace Utilities
{
class Random;
}

// Generates the love levels that follow a character's hand-written ones. Nothing of them is saved, so the same tables
// must always give the same levels: the order of the random draws is part of the rules.
class EndlessLevels
{
public:
    using BoyLevel = BoyModel::BoyLevel;
    using BoyRequirement = BoyModel::BoyRequirement;

    // `levels` holds the hand-written levels and receives the generated ones.
    EndlessLevels(const UniverseData& universe, short boyId, const EndlessTuning& tuning,
                  std::vector<BoyLevel>& levels);

    void GenerateUpTo(int lastLevel);

    // The hearts that the gifts of a level should be worth: `last` at step 0, then rising along an S-curve.
    static double CalculateSigmoidValue(const EndlessTuning& tuning, double last, double step);
    // Turns a number of gifts into one that a person might ask for.
    static std::int64_t RoundQuantity(std::int64_t quantity);
    static int GetApproximateStatLevel(const BoyLevel& lastCustomRequirement, int level);
    // Makes the generated heart needs rise from level to level. The last level is left as it is.
    static void CheckAndUpdateEndlessHearts(std::vector<BoyLevel>& levels);

private:
    BoyLevel CreateEndlessLevelRequirements(int level);
    BoyRequirement PickDate(Utilities::Random& random, int level) const;
    BoyRequirement PickGift(Utilities::Random& random, int level) const;
    BoyRequirement PickHobby(Utilities::Random& random, int stat) const;
    BoyRequirement PickJob(Utilities::Random& random, int stat);

    std::int64_t HeartsOfGift(short id) const;
    std::int64_t HeartsOfDate(short id) const;
    double GiftBase() const;

    const UniverseData& universe;
    short boyId;
    EndlessTuning tuning;
    std::vector<BoyLevel>& levels;
    // The highest level, counted from 1, that has been asked of each job so far.
    std::map<int, std::int64_t> endlessHighestJobLevels;
};

} // namespace heartwick
