#pragma once

#include <cstdint>
#include <string_view>

namespace heartwick
{

// Identifies a courted character. The value is his position in the roster; his table id is one more. Only the
// characters whom the game's rules name have an enumerator; everyone else joins from the tables (`EnrolCharacter`).
enum class GirlName : std::int32_t
{
    Unknown = -1,
    Dado = 0,
    Revuv = 1,
    Zodav = 2,
    Ruvo = 12,
    Zoru = 13,
    Vezuz = 17,
    Rizev = 18,
    Zud = 19,
    Zedo = 20,
    Fuyu = 21,
    Ace = 22,
    Dodadere = 26,
    Virevidozure = 27,
};

constexpr int RosterPosition(GirlName name)
{
    return static_cast<int>(name);
}

constexpr std::int16_t BoyIdOf(GirlName name)
{
    return static_cast<std::int16_t>(RosterPosition(name) + 1);
}

// The highest id that a character may have. A roster position sizes what is kept for each character and bounds the
// walks over the whole roster, so the ids stay near the size of a cast.
constexpr int LastCharacterId = 999;

// The character whom a table's id names. An id that no character may have, such as a damaged cell's, names Unknown;
// it is checked before it is counted from, since a damaged cell may hold any number.
constexpr GirlName GirlNameOfId(int boyId)
{
    return boyId >= 1 && boyId <= LastCharacterId ? static_cast<GirlName>(boyId - 1) : GirlName::Unknown;
}

// The enumerator as it is spelt above, whatever the tables call the character; "Unknown" outside the roster. A
// character that only the tables know is spelt as his block in the main universe names him.
std::string_view EnumName(GirlName name);

// Gives a character of the main universe's tables who has no enumerator the value of his id, so that he joins the
// roster by data alone. Ids of the enumerated characters, ids beyond LastCharacterId, and names (in any case) or ids
// taken already give Unknown; the same name at the same id again gives his place.
GirlName EnrolCharacter(std::string_view name, int boyId);
// One more than the highest roster position, enrolled characters included.
int RosterSize();
// The character, enumerated or enrolled, whose name is spelt so in any case; Unknown for any other name.
GirlName FindCharacter(std::string_view name);

} // namespace heartwick
