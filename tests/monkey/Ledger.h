#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <string>

namespace heartwick
{

// The values of a save that have to change together, and what makes one save a flaw after another.
struct Ledger
{
    // What a prestige takes from the run, by save name: after it, each is 0 or gone.
    using Run = std::map<std::string, double, std::less<>>;

    // An export writes a float with seven significant digits, so an import may move it by half of the seventh, which
    // is far less than the smallest share of a prestige bonus.
    static constexpr float FloatSlack = 1e-6f;

    static bool Rose(float after, float before)
    {
        return after - before > FloatSlack * std::max(std::abs(after), std::abs(before));
    }

    // `bonusAtReset` is the bonus to spend as the game knew it when a prestige began after `before` was saved, which
    // may have grown since that save.
    const char* FlawAfter(const Ledger& before, std::optional<float> bonusAtReset = std::nullopt) const
    {
        if (Tutorial == 0)
            return "an empty game was saved";
        if ((Blocks > before.Blocks) != (Diamonds < before.Diamonds))
            return "a payment and its goods were saved apart";
        const float bonus = bonusAtReset.value_or(before.Pending);
        if (Rose(before.Multiplier + bonus, Multiplier + Pending))
            return "the prestige bonus was lost";
        // Only a prestige raises the multiplier or lowers such progress, and it takes the whole run in one save. A
        // reset with no bonus to spend leaves the multiplier as it was, which is whole.
        const bool reset = Rose(Multiplier, before.Multiplier) || Fell(Progress, before.Progress);
        if (reset && (Pending != 0 || !Empty(Progress) || !Empty(Holdings)))
            return "half of a prestige was saved";
        return nullptr;
    }

    int Tutorial = 0, Diamonds = 0, Blocks = 0;
    float Multiplier = 0, Pending = 0;
    // What play only raises: every character's love, every job's and hobby's level.
    Run Progress;
    // What play may spend as well: the cash, every character's hearts, the jobs' experience, what runs.
    Run Holdings;

private:
    static bool Fell(const Run& after, const Run& before)
    {
        return std::ranges::any_of(before, [&after](const auto& value) {
            const auto now = after.find(value.first);
            return (now == after.end() ? 0 : now->second) < value.second;
        });
    }

    static bool Empty(const Run& run)
    {
        return std::ranges::all_of(run | std::views::values, [](double value) { return value == 0; });
    }
};

} // namespace heartwick
