/*
 * Tests the conditions that a requirement record sets for a popup and words the message for one
 * that is not met. The record packs its conditions as bits of one number; FailedRequirement walks
 * them and asks Passes about each set bit, using only the record and the facts handed in. The flag
 * it returns can go straight to UnmetRequirementText.
 */
#include "store/events/EventValidity.h"

namespace heartwick
{
namespace
{

constexpr int FlagBits = 32;

// True means that the flag does not hold the popup back. CompletedLTE and HasItem hide a popup
// from players who already have the thing, so their answers are negated; an unset callback counts
// as "no" and lets the popup pass.
bool Passes(HideEventRequirement flag, const RequirementData& entry, const EventFacts& facts)
{
    using enum HideEventRequirement;
    switch (flag)
    {
    case CompletedLTE:
        return !(facts.CompletedLte && facts.CompletedLte(entry.LteId));
    case HasItem:
        return !(facts.OwnsItem && facts.OwnsItem(entry.ItemId));
    case MinClientVersion:
    case MaxClientVersion:
        return entry.IsClientVersionValid(flag, facts.ClientVersion);
    case OfferwallAvailable:
        return facts.OfferwallAvailable;
    case MinApiLevel:
    case MaxApiLevel:
        return entry.IsApiLevelValid(flag, facts.ApiLevel);
    case OfferwallTapjoyAvailable:
        return !facts.AdsDisabled && facts.TapjoyOfferwallAvailable;
    default:
        return true;
    }
}

} // namespace

std::optional<HideEventRequirement> FailedRequirement(const RequirementData& entry, const EventFacts& facts)
{
    // Unsigned, so that bit 31 can be shifted and masked like the others. A value of 5 has bits 0
    // and 2 set, so masks 1 and 4 are tested in that order; 0 tests nothing and gives no failure.
    const auto flags = static_cast<std::uint32_t>(entry.hideEventRequirement);
    for (int bit = 0; bit < FlagBits; ++bit)
    {
        const std::uint32_t mask = std::uint32_t{1} << bit;
        if ((flags & mask) == 0)
            continue;
        const auto flag = static_cast<HideEventRequirement>(mask);
        if (!Passes(flag, entry, facts))
            return flag;
    }
    return std::nullopt;
}

std::string_view RequirementName(HideEventRequirement flag)
{
    using enum HideEventRequirement;
    switch (flag)
    {
    case CompletedLTE:
        return "CompletedLTE";
    case HasItem:
        return "HasItem";
    case MinClientVersion:
        return "MinClientVersion";
    case MaxClientVersion:
        return "MaxClientVersion";
    case OfferwallAvailable:
        return "OfferwallAvailable";
    case MinApiLevel:
        return "MinApiLevel";
    case MaxApiLevel:
        return "MaxApiLevel";
    case OfferwallTapjoyAvailable:
        return "OfferwallTapjoyAvailable";
    default:
        return "None";
    }
}

std::string UnmetRequirementText(HideEventRequirement flag, std::string_view popupName)
{
    std::string name = ReplaceAll(popupName, "events/", "");
    // A name without "_" stays whole: "events/sale" gives "sale".
    if (const std::size_t last = name.rfind('_'); last != std::string::npos)
        name.resize(last);
    return fmt::format("{}\nnot satisfied.\n{}", RequirementName(flag), "\n" + name);
}

} // namespace heartwick
