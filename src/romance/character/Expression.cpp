/*
 * Chooses a character's face from what the player did and his love level, and spells out picture
 * types as text.
 */
#include "romance/character/Expression.h"

#include "core/data/LoveLevel.h"

namespace heartwick
{

SpriteType ExpressionFor(Situation situation, int love)
{
    // The order of the tests matters: a poke tickles even an adversary, but a gift to one still
    // gets Mad.
    if (situation == Situation::Poke)
        return SpriteType::Tickle;
    if (love <= LoveLevel::Adversary)
        return SpriteType::Mad;
    if (situation == Situation::Gift)
        return SpriteType::Shy;
    if (situation == Situation::Date)
        return love == LoveLevel::Acquaintance ? SpriteType::Shy : SpriteType::Happy;
    // Boyfriend is matched exactly, so a level between it and MaxLover gives Neutral.
    const bool smitten = love == LoveLevel::Boyfriend || love >= LoveLevel::MaxLover;
    return smitten ? SpriteType::LikesYou : SpriteType::Neutral;
}

std::string_view EnumName(SpriteType type)
{
    // The names must follow the enumerators' order, because the value is the index.
    static constexpr std::string_view names[]{"Happy", "Mad",   "Neutral", "Shy",   "Tickle", "LikesYou",
                                              "Date1", "Date2", "Date3",   "Date4", "Date5"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "Unknown";
}

} // namespace heartwick
