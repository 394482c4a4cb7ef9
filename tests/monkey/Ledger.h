#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace heartwick
{

// The values of a save that have to change together, and what makes one save a flaw after another.
//
// A prestige shows in a save by any one of its effects, and then the save must hold all of them: the multiplier
// raised by the bonus, no bonus left, and nothing of the run, while what it keeps is kept. Diamonds fall only by the
// price of the time blocks bought with them. Each save is judged against the one before it.
struct Ledger
{
    // Saved numbers by save name, where a name that is gone counts as 0.
    using Run = std::map<std::string, double, std::less<>>;

    // The price in diamonds of one time block, as the kill test buys them.
    static constexpr int BlockPrice = 500;
    // Every save writes the cash, and an export keeps it, so only a prestige deletes it.
    static constexpr std::string_view Cash = "GameStateMoney";

    // How far one export and import may move a float, which writes it with seven significant digits and reads back
    // the float nearest to them: half a unit of the seventh digit, and the float's spacing there, which also covers
    // the one rounding of adding a bonus to it. Up to a multiplier of 16,384 this is below 0.006, less than the
    // smallest share of a bonus that the game gives (0.0082, a first love level).
    static double Rounding(float value)
    {
        const double magnitude = std::abs(static_cast<double>(value));
        if (magnitude == 0 || !std::isfinite(magnitude))
            return 0;
        double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 6);
        // A logarithm that falls short of a power of ten.
        if (magnitude >= unit * 1e7)
            unit *= 10;
        const float spacing = std::nextafter(std::abs(value), std::numeric_limits<float>::infinity()) - std::abs(value);
        return unit / 2 + spacing;
    }

    // `bonusAtReset` is the bonus to spend as the game knew it when a prestige began after `before` was saved, which
    // may have grown since that save.
    const char* FlawAfter(const Ledger& before, std::optional<float> bonusAtReset = std::nullopt) const
    {
        if (Tutorial == 0)
            return "an empty game was saved";
        const std::int64_t bought = std::int64_t{Blocks} - before.Blocks;
        const std::int64_t spent = std::int64_t{before.Diamonds} - Diamonds;
        if (bought < 0)
            return "time blocks were lost";
        // Rewards may bring diamonds in the same save, so a purchase may seem to cost less, never more.
        if ((bought > 0) != (spent > 0))
            return "a payment and its goods were saved apart";
        if (spent > bought * BlockPrice)
            return "diamonds were spent beyond the price of what they bought";
        if (Fell(Kept, before.Kept))
            return "what a prestige keeps was lost";

        const float bonus = bonusAtReset.value_or(before.Pending);
        const double slack = std::max(Rounding(Multiplier), Rounding(before.Multiplier)) +
                             std::max({Rounding(Pending), Rounding(before.Pending), Rounding(bonus)});
        const double held = double{Multiplier} + Pending, owed = double{before.Multiplier} + bonus;
        if (held < owed - slack)
            return "the prestige bonus was lost";
        if (!ShowsAReset(before, slack))
            return nullptr;
        if (Pending != 0 || !Empty(Progress) || !Empty(Holdings))
            return "half of a prestige was saved";
        // A negative bonus never lowers the multiplier.
        if (Multiplier > std::max(double{before.Multiplier}, owed) + slack)
            return "the multiplier rose by more than the bonus";
        return nullptr;
    }

    int Tutorial = 0, Diamonds = 0, Blocks = 0;
    float Multiplier = 0, Pending = 0;
    // What a prestige takes from the run, so that after it each is 0 or gone. What play only raises: every
    // character's love, every job's and hobby's level, how many characters and hobbies are unlocked, and which jobs.
    Run Progress;
    // What play may spend or stop as well: the cash, every character's hearts, the jobs' experience, what runs and its
    // timers, the chosen character.
    Run Holdings;
    // What neither play nor a prestige lowers: the lifetime counters, the gilding, the achievements.
    Run Kept;

private:
    // Hearts and experience start again only when the level that they count towards rises, which is saved under the
    // same name with the level's word.
    static constexpr std::pair<std::string_view, std::string_view> Earnings[]{{"Hearts", "Love"},
                                                                              {"Experience", "Level"}};

    static double At(const Run& run, std::string_view name)
    {
        const auto found = run.find(name);
        return found == run.end() ? 0 : found->second;
    }

    static bool Fell(const Run& after, const Run& before)
    {
        return std::ranges::any_of(before,
                                   [&after](const auto& value) { return At(after, value.first) < value.second; });
    }

    // An earning that fell while its level stayed.
    bool LostEarnings(const Ledger& before) const
    {
        return std::ranges::any_of(before.Holdings, [&](const auto& value) {
            const auto& [name, earned] = value;
            for (const auto& [earning, level] : Earnings)
                if (name.ends_with(earning) && At(Holdings, name) < earned)
                {
                    const std::string levelName = name.substr(0, name.size() - earning.size()) + std::string(level);
                    return At(Progress, levelName) <= At(before.Progress, levelName);
                }
            return false;
        });
    }

    // Only a prestige raises the multiplier, lowers progress, takes hearts or experience without a level for them, or
    // deletes the cash. A reset with no bonus to spend leaves the multiplier as it was, so that alone proves nothing.
    bool ShowsAReset(const Ledger& before, double slack) const
    {
        return Multiplier > before.Multiplier + slack || Fell(Progress, before.Progress) || LostEarnings(before) ||
               (before.Holdings.contains(Cash) && !Holdings.contains(Cash));
    }

    static bool Empty(const Run& run)
    {
        return std::ranges::all_of(run | std::views::values, [](double value) { return value == 0; });
    }
};

} // namespace heartwick
