#pragma once

#include <algorithm>
#include <cmath>

namespace heartwick
{

// The values of a save that have to change together, and what makes one save a flaw after another.
struct Ledger
{
    // An export writes a float with seven significant digits, so an import may move it by half of the seventh, which
    // is far less than the smallest share of a prestige bonus.
    static constexpr float FloatSlack = 1e-6f;

    static bool Rose(float after, float before)
    {
        return after - before > FloatSlack * std::max(std::abs(after), std::abs(before));
    }

    const char* FlawAfter(const Ledger& before) const
    {
        if (Tutorial == 0)
            return "an empty game was saved";
        if ((Blocks > before.Blocks) != (Diamonds < before.Diamonds))
            return "a payment and its goods were saved apart";
        if (Rose(before.Multiplier + before.Pending, Multiplier + Pending))
            return "the prestige bonus was lost";
        // A reset with no bonus to spend takes the run and leaves the multiplier as it was, which is whole.
        const bool rose = Rose(Multiplier, before.Multiplier);
        if ((rose && (Love > 0 || Pending > 0)) || (Love < before.Love && !rose && before.Pending > 0))
            return "half of a prestige was saved";
        return nullptr;
    }

    int Tutorial = 0, Diamonds = 0, Blocks = 0, Love = 0;
    float Multiplier = 0, Pending = 0;
};

} // namespace heartwick
