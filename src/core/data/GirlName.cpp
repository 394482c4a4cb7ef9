/*
 * Keeps the roster of characters and translates between names, ids and roster positions. The
 * enumerated characters sit in a fixed list, and the others are added by EnrolCharacter to a map
 * by position. A second map finds both kinds by lower-case name, and enrolment must keep the two
 * maps in step.
 */
#include "core/data/GirlName.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

namespace heartwick
{
namespace
{

using enum GirlName;

// Every enumerator except Unknown needs an entry: without one its id could be enrolled under
// another name.
constexpr auto EnumeratedNames = std::to_array<std::pair<GirlName, std::string_view>>({
    {Dado, "Dado"},
    {Revuv, "Revuv"},
    {Zodav, "Zodav"},
    {Ruvo, "Ruvo"},
    {Zoru, "Zoru"},
    {Vezuz, "Vezuz"},
    {Rizev, "Rizev"},
    {Zud, "Zud"},
    {Zedo, "Zedo"},
    {Fuyu, "Fuyu"},
    {Ace, "Ace"},
    {Dodadere, "Dodadere"},
    {Virevidozure, "Virevidozure"},
});

const std::string_view* EnumeratedName(GirlName name)
{
    const auto found = std::ranges::find(EnumeratedNames, name, &std::pair<GirlName, std::string_view>::first);
    return found == EnumeratedNames.end() ? nullptr : &found->second;
}

// The characters that only the tables know, by roster position.
std::map<int, std::string>& TableNames()
{
    static std::map<int, std::string> names;
    return names;
}

// Every character known so far, under his name in lower case, so that a name is found without walking the roster.
std::map<std::string, GirlName, std::less<>>& NamesInLowerCase()
{
    // Filled with the enumerated names on first use, so those names are taken before any character
    // is enrolled.
    static std::map<std::string, GirlName, std::less<>> names = [] {
        std::map<std::string, GirlName, std::less<>> enumerated;
        for (const auto& [girl, name] : EnumeratedNames)
            enumerated.emplace(ToLower(name), girl);
        return enumerated;
    }();
    return names;
}

} // namespace

std::string_view EnumName(GirlName name)
{
    if (const std::string_view* spelt = EnumeratedName(name))
        return *spelt;
    // Unknown has position -1, which is never enrolled, so it ends as "Unknown" too.
    const auto named = TableNames().find(RosterPosition(name));
    return named == TableNames().end() ? "Unknown" : std::string_view(named->second);
}

GirlName EnrolCharacter(std::string_view name, int boyId)
{
    const GirlName girl = GirlNameOfId(boyId);
    if (girl == Unknown || name.empty() || EnumeratedName(girl))
        return Unknown;
    const auto [entry, added] = TableNames().try_emplace(RosterPosition(girl), name);
    // An entry that was already there is kept. Repeating the same spelling succeeds, while another
    // name for that id is refused.
    if (entry->second != name)
        return Unknown;
    if (added && !NamesInLowerCase().try_emplace(ToLower(name), girl).second)
    {
        // The name belongs to someone else, so the new position is taken back. Otherwise
        // RosterSize and EnumName would count a character that FindCharacter cannot find.
        TableNames().erase(entry);
        return Unknown;
    }
    return girl;
}

int RosterSize()
{
    const int enumerated = RosterPosition(std::ranges::max(EnumeratedNames).first) + 1;
    // The map is sorted, so its last key is the highest position. The enumerators alone give 28;
    // enrolling id 40, at position 39, makes it 40.
    return TableNames().empty() ? enumerated : std::max(enumerated, TableNames().rbegin()->first + 1);
}

GirlName FindCharacter(std::string_view name)
{
    const auto found = NamesInLowerCase().find(ToLower(name));
    return found == NamesInLowerCase().end() ? Unknown : found->second;
}

} // namespace heartwick
