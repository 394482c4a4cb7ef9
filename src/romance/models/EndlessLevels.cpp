/*
 * Generates the requirements of the love levels after the hand-written ones: hearts, a gift, a
 * date and a job, hobby or sum of money. GenerateUpTo appends the levels in rising order, and each
 * draws from its own seeded generator. Order still matters, because a level also depends on the
 * heart need of the one before and on the job levels asked for so far. A last pass over the
 * finished list then smooths the heart needs.
 */
#include "romance/models/EndlessLevels.h"

#include "core/data/ModelLookup.h"
#include "core/economy/Random.h"
#include "romance/models/DateModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;

constexpr std::size_t LastCustomLevel = LoveLevel::Lover;
// One more than the largest 64-bit integer; unlike that maximum, it is exact as a double.
constexpr double TwoToThe63 = 9223372036854775808.0;

constexpr short FirstEndlessGift = 23;
constexpr short LastEndlessGift = 44;
constexpr double MostGiftsAskedFor = 1'000'000;

// Beyond this, cash is asked for in place of a hobby.
constexpr int HighestStatAskedFor = 69;
constexpr short MoneyResourceId = 1;

constexpr int SmoothingWindow = 10;
// The float literal widens to slightly less than 1.01. Writing it as a double would change
// generated heart needs.
constexpr double LeastGrowth = 1.01f;

// Relies on the hearts being the first requirement. A level without requirements needs 0.
std::int64_t HeartNeed(const BoyModel::BoyLevel& level)
{
    return level.Requirements.empty() ? 0 : level.Requirements.front().Quantity;
}

bool AsksForJob(int level)
{
    const int digit = level % 10;
    return digit == 0 || digit == 2 || digit == 4 || digit == 6 || digit == 9;
}

short PickOne(Utilities::Random& random, const std::vector<short>& candidates)
{
    return candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
}

double Sigmoid(double t)
{
    const double power = std::exp(t);
    return power / (power + 1);
}

} // namespace

EndlessLevels::EndlessLevels(const UniverseData& universeData, short id, const EndlessTuning& boyTuning,
                             std::vector<BoyLevel>& boyLevels)
    : universe(universeData), boyId(id), tuning(boyTuning), levels(boyLevels)
{
}

// The list must already hold the hand-written levels up to LastCustomLevel, which the generator
// reads by index. A second call would start at MaxLover again and append the same level numbers
// twice.
void EndlessLevels::GenerateUpTo(int lastLevel)
{
    for (int level = LoveLevel::MaxLover; level <= lastLevel; ++level)
        levels.push_back(CreateEndlessLevelRequirements(level));
    // Runs after the loop because smoothing looks at later levels as well.
    CheckAndUpdateEndlessHearts(levels);
}

EndlessLevels::BoyLevel EndlessLevels::CreateEndlessLevelRequirements(int level)
{
    // The seed depends only on character and level: id 3 at level 20 gives 30340. The date must be
    // drawn before the gift, and the job or hobby last, or the results change.
    Utilities::Random random(boyId * 10000 + level * 17);
    const BoyRequirement date = PickDate(random, level);
    const BoyRequirement gift = PickGift(random, level);

    const auto dateHearts = static_cast<double>(WrappingMultiply(HeartsOfDate(date.Id), date.Quantity));
    const auto giftHearts = static_cast<double>(WrappingMultiply(HeartsOfGift(gift.Id), gift.Quantity));
    // The need never falls below that of the level before, but it may equal it; the smoothing pass
    // deals with such plateaus.
    const std::int64_t hearts =
        std::max(SaturateCast<std::int64_t>(tuning.Hearts * (dateHearts + giftHearts)), HeartNeed(levels.back()));

    const int stat = GetApproximateStatLevel(levels[LastCustomLevel], level);
    // Money is the default. It stays when the level's last digit does not call for a job and the
    // stat is too high for a hobby.
    BoyRequirement third{Type::Money, MoneyResourceId, SaturateCast<std::int64_t>(giftHearts)};
    if (AsksForJob(level))
        third = PickJob(random, stat);
    else if (stat <= HighestStatAskedFor)
        third = PickHobby(random, stat);

    return {static_cast<short>(level), {{Type::Heart, 0, hearts}, gift, date, third}};
}

EndlessLevels::BoyRequirement EndlessLevels::PickDate(Utilities::Random& random, int level) const
{
    // Stays 1 if the last hand-written level asks for no date. With base 5 and multiplier 2, level
    // 20 asks for 45 dates.
    int base = 1;
    for (const BoyRequirement& entry : levels[LastCustomLevel].Requirements)
        if (entry.RequirementType == Type::Date)
            base = static_cast<int>(entry.Quantity);
    const auto id = static_cast<short>(1 + random.Next(DateKindCount));
    return {Type::Date, id, WrappingAdd(WrappingMultiply(level, tuning.DateMultiplier), base)};
}

EndlessLevels::BoyRequirement EndlessLevels::PickGift(Utilities::Random& random, int level) const
{
    const double target = CalculateSigmoidValue(tuning, GiftBase(), level - LoveLevel::Lover);
    const auto countOf = [&](short id) { return target / static_cast<double>(HeartsOfGift(id)); };

    std::vector<short> candidates;
    // Keeps the gifts that reach the target in a sensible number. For a target of 1000 hearts, a
    // gift worth 50 gives 20 and qualifies; one worth 2000 gives 0.5 and does not. A gift worth 0
    // fails the test too.
    for (short id = FirstEndlessGift; id <= LastEndlessGift; ++id)
        if (const double count = countOf(id); count >= 1 && count <= MostGiftsAskedFor)
            candidates.push_back(id);
    if (candidates.empty())
        candidates.push_back(LastEndlessGift);

    const short id = PickOne(random, candidates);
    const double count = countOf(id);
    // The count can be infinite when the fallback gift is worth 0 hearts; it then becomes 0, which
    // RoundQuantity turns into 1.
    return {Type::Gift, id, RoundQuantity(std::isinf(count) ? 0 : SaturateCast<std::int64_t>(count))};
}

EndlessLevels::BoyRequirement EndlessLevels::PickHobby(Utilities::Random& random, int stat) const
{
    std::vector<short> candidates;
    // Looks only at the hand-written levels, since the generated ones are in the same list. Each
    // hobby is taken once, so a repeated one is no likelier to be drawn.
    for (const BoyLevel& level : std::span(levels).first(LastCustomLevel + 1))
        for (const BoyRequirement& entry : level.Requirements)
            if (entry.RequirementType == Type::Hobby && std::ranges::find(candidates, entry.Id) == candidates.end())
                candidates.push_back(entry.Id);
    if (candidates.empty())
        candidates.push_back(1);
    return {Type::Hobby, PickOne(random, candidates), stat + 1};
}

EndlessLevels::BoyRequirement EndlessLevels::PickJob(Utilities::Random& random, int stat)
{
    const auto withinReach = std::ranges::count_if(universe.Jobs, [stat](const JobModel& job) {
        return job.Available && (job.UnlockLevel.empty() || job.UnlockLevel.front() <= stat);
    });
    // Only the number of jobs in reach counts: with seven, the id is drawn from 1 to 7.
    const auto id = static_cast<short>(1 + random.Next(static_cast<int>(withinReach)));
    const JobModel* job = universe.Jobs.Find(id);
    const int levelCount = job ? static_cast<int>(job->States.size()) : 1;
    const int drawn = 2 + random.Next(std::max(0, levelCount - 1));

    // Repeated requests for a job climb until its top level. If 4 was the highest so far and 3 is
    // drawn from ten levels, the record becomes 5. A job not asked for before starts at 0.
    std::int64_t& highest = endlessHighestJobLevels[id];
    if (highest < drawn)
        highest = drawn;
    else if (highest != levelCount)
        ++highest;
    // The record counts from 1, the requirement from 0.
    return {Type::Job, id, highest - 1};
}

std::int64_t EndlessLevels::HeartsOfGift(short id) const
{
    const GiftModel* gift = universe.Gifts.Find(id);
    return gift ? gift->Hearts : 0;
}

std::int64_t EndlessLevels::HeartsOfDate(short id) const
{
    const DateModel* date = universe.Dates.Find(id);
    return date && date->Human ? date->Human->Hearts : 0;
}

// The worth of the gifts of the highest hand-written level that asks for any.
double EndlessLevels::GiftBase() const
{
    double worth = 0;
    // The index is unsigned, so it is tested before it is lowered; this still visits level 0. A
    // gift worth 0 hearts does not end the search.
    for (std::size_t level = LastCustomLevel + 1; level-- > 0 && worth == 0;)
        for (const BoyRequirement& entry : levels[level].Requirements)
            if (entry.RequirementType == Type::Gift)
                worth = static_cast<double>(entry.Quantity) * static_cast<double>(HeartsOfGift(entry.Id));
    return worth;
}

double EndlessLevels::CalculateSigmoidValue(const EndlessTuning& tuning, double last, double step)
{
    // Subtracting the curve's value at step 0 makes the rise start at exactly 0. With offset 0 and
    // width 10, step 10 gives about 0.731 - 0.5 = 0.231 of the way to the ceiling. The width must
    // not be 0.
    const double rise =
        Sigmoid((step - tuning.GiftXOffset) / tuning.GiftXDiv) - Sigmoid(-tuning.GiftXOffset / tuning.GiftXDiv);
    return last + (TwoToThe63 / tuning.Hearts - last) * rise;
}

std::int64_t EndlessLevels::RoundQuantity(std::int64_t quantity)
{
    struct Band
    {
        std::int64_t Below;
        std::int64_t Step;
    };
    static constexpr Band bands[]{{20, 1},
                                  {200, 10},
                                  {500, 50},
                                  {1'000, 100},
                                  {10'000, 500},
                                  {100'000, 1'000},
                                  {1'000'000, 100'000},
                                  {10'000'000, 1'000'000}};

    if (quantity < 2)
        return 1;
    // The first band above the quantity sets the step: 173 becomes 170 and 230 becomes 250. No
    // step exceeds the lower end of its band, so nothing rounds to 0. From ten million up the
    // number is kept.
    for (const auto [below, step] : bands)
        if (quantity < below)
            return std::llrint(static_cast<float>(quantity) / static_cast<float>(step)) * step;
    return quantity;
}

int EndlessLevels::GetApproximateStatLevel(const BoyLevel& lastCustomRequirement, int level)
{
    for (const BoyRequirement& entry : lastCustomRequirement.Requirements)
        if (entry.RequirementType == Type::Hobby)
            return WrappingAdd(static_cast<int>(entry.Quantity), (level - 10) / 2);
    return level;
}

void EndlessLevels::CheckAndUpdateEndlessHearts(std::vector<BoyLevel>& levels)
{
    // Hand-written levels are left alone. Changes are made in place, so each level is compared
    // with the already raised need before it.
    for (std::size_t i = LastCustomLevel + 1; i + 1 < levels.size(); ++i)
    {
        const std::int64_t previous = HeartNeed(levels[i - 1]);
        const std::int64_t current = HeartNeed(levels[i]);
        std::int64_t need = current;
        if (current <= previous)
        {
            need = SaturateCast<std::int64_t>(static_cast<double>(previous) * LeastGrowth);
        }
        else if (current == HeartNeed(levels[i + 1]))
        {
            // The start of a plateau borrows from the climb that follows it.
            std::int64_t climb = 0;
            // For needs of 100, 100 and then 200 throughout, the window sums to 800, so the first
            // rises by 80 to 180. The second then falls under the growth rule above. Near the end
            // fewer levels are summed, but the divisor stays ten.
            for (std::size_t k = i; k < std::min(i + SmoothingWindow, levels.size()); ++k)
                climb = WrappingAdd(climb, WrappingSubtract(HeartNeed(levels[k]), current));
            need = WrappingAdd(current, climb / SmoothingWindow);
        }
        // A negative need means that the sum wrapped around, so the largest value takes its place.
        levels[i].Requirements.front().Quantity = need < 0 ? std::numeric_limits<std::int64_t>::max() : need;
    }
}

} // namespace heartwick
