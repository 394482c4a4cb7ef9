#pragma once

#include <string_view>

namespace heartwick
{

// The pictures that a character has in each growth stage: six faces, and one for each date.
enum class SpriteType
{
    Happy,
    Mad,
    Neutral,
    Shy,
    Tickle,
    LikesYou,
    Date1,
    Date2,
    Date3,
    Date4,
    Date5
};

// What the player just did.
enum class Situation
{
    Greeting,
    Poke,
    Gift,
    Talk,
    Date
};

// The face that a character makes at a love level.
SpriteType ExpressionFor(Situation situation, int love);

// The enumerator as it is spelt above.
std::string_view EnumName(SpriteType type);

} // namespace heartwick
