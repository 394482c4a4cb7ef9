/*
 * Gives every roster position a name and lets the loaded tables extend the roster past the
 * built-in one. EnumName looks in the fixed array first and then in the shared map that
 * EnrolCharacter fills, so a table character reads as "Unknown" until it is enrolled. RosterSize
 * follows the highest enrolled position, so gaps below it count too.
 */
#include "romance/models/GirlName.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace heartwick
{
namespace
{

constexpr std::array<std::string_view, GirlNameCount> EnumeratedNames{
    "Dado",     "Revuv", "Zodav", "Zor",     "Rudi", "Vazuzi", "Viriro",   "Zuziruv",     "Zivavod", "Zuv",
    "Diduvive", "Scale", "Ruvo",  "Zoru",    "Rur",  "Vudevo", "Seth",     "Vezuz",       "Rizev",   "Zud",
    "Zedo",     "Fuyu",  "Ace",   "Rirezed", "Mac",  "Albert", "Dodadere", "Virevidozure"};

// The characters that only the tables know, by roster position.
std::map<int, std::string>& TableNames()
{
    static std::map<int, std::string> names;
    return names;
}

} // namespace

std::string_view EnumName(GirlName name)
{
    const int position = RosterPosition(name);
    if (position >= 0 && position < GirlNameCount)
        return EnumeratedNames[static_cast<std::size_t>(position)];
    const auto named = TableNames().find(position);
    return named == TableNames().end() ? "Unknown" : std::string_view(named->second);
}

GirlName EnrolCharacter(std::string_view name, int boyId)
{
    if (boyId <= GirlNameCount || name.empty())
        return GirlName::Unknown;
    const GirlName girl = GirlNameOfId(boyId);
    // Enrolling the same name twice gives the same character again, but a second name for a taken
    // position is refused and the first one stays.
    const auto [entry, added] = TableNames().try_emplace(RosterPosition(girl), name);
    return entry->second == name ? girl : GirlName::Unknown;
}

int RosterSize()
{
    return TableNames().empty() ? GirlNameCount : std::max(GirlNameCount, TableNames().rbegin()->first + 1);
}

} // namespace heartwick
