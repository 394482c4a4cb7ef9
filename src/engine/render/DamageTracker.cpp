/*
 * Finds what to repaint by matching this frame's quads, in drawing order, against the last
 * frame's. Each quad is reduced to a key of all that affects its look, and the areas of quads that
 * have no match are merged into separate rectangles.
 */
#include "engine/render/DamageTracker.h"

#include "engine/render/TextureCache.h"

namespace engine
{

namespace
{

constexpr std::size_t MostRectangles = 48;

void AddDamage(std::vector<Rect>& damage, Rect rect)
{
    for (auto other = damage.begin(); other != damage.end();)
    {
        if (!other->Overlaps(rect) && damage.size() < MostRectangles)
        {
            ++other;
            continue;
        }
        // The grown rectangle may now touch ones already passed, so the scan starts over. At the
        // limit it merges even with one that it doesn't overlap, so the list never exceeds 48.
        rect = rect.Union(*other);
        damage.erase(other);
        other = damage.begin();
    }
    damage.push_back(rect);
}

} // namespace

std::vector<Rect> DamageTracker::Compare(const std::vector<Quad>& quads)
{
    std::vector<Drawn> current;
    current.reserve(quads.size());
    for (const Quad& quad : quads)
    {
        const KeyBuilder key(quad.Source ? quad.Source->Key : 0, quad.ToWindow, quad.Part, quad.Tint, quad.Sweep,
                             quad.Clip);
        current.push_back({key.Key(), quad.Bounds().Intersection(quad.Clip)});
    }

    // A quad is unchanged when it was drawn before, and after the same quads as now.
    std::vector<Rect> damage;
    auto unmatched = previous.begin();
    const auto damageUpTo = [&](auto end) {
        for (; unmatched != end; ++unmatched)
            AddDamage(damage, unmatched->Bounds);
    };
    for (const Drawn& drawn : current)
    {
        // Searching only onward keeps the order: from A B C to A C B, B is damaged.
        const auto match = std::ranges::find(unmatched, previous.end(), drawn.Key, &Drawn::Key);
        if (match == previous.end())
        {
            AddDamage(damage, drawn.Bounds);
            continue;
        }
        damageUpTo(match);
        ++unmatched;
    }
    damageUpTo(previous.end());
    previous = std::move(current);
    return damage;
}

} // namespace engine
