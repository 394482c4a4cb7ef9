/*
 * Turns characters, love levels and task rewards into text for display. Character names come from
 * the save requests, untranslated, and are kept in a map for the life of the process. Levels and
 * rewards are looked up in the current language at each call, with an English text handed along.
 * The two ToFriendlyString overloads are told apart by type alone, so a character's id passed as a
 * plain int would be read as a love level.
 */
#include "core/format/DisplayNames.h"

#include "core/data/GirlName.h"
#include "core/data/LoveLevel.h"
#include "core/data/TaskData.h"
#include "core/data/Translations.h"
#include "core/data/Universe.h"
#include "core/save/SaveRequests.h"

#include <map>

namespace heartwick::Utilities
{
namespace
{

using Translations::GetTranslation;

// A translation key with the English text that goes with it.
struct LevelName
{
    std::string_view Key;
    std::string_view English;
};

// Indexed by the love level itself, so the order must follow the levels from Adversary to Lover.
constexpr LevelName LevelNames[] = {
    {"uielement_577", "Adversary"},       {"uielement_576", "Acquaintance"},    {"uielement_580", "Frenemy"},
    {"uielement_581", "Friendzone"},      {"uielement_578", "Awkward Besties"}, {"uielement_579", "Crush"},
    {"achievements_239_0", "Sweetheart"}, {"uielement_582", "Boyfriend"},       {"uielement_46", "Lover"},
};

// Removes each occurrence of the piece and trims the ends, so "1 Time Block" without "1" becomes
// "Time Block". Line breaks inside the text stay.
std::string Without(std::string_view piece, const std::string& text)
{
    return std::string(Trim(ReplaceAll(text, piece, "")));
}

} // namespace

std::string ToFriendlyString(GirlName girl)
{
    // Kept from the first universe that was loaded: save keys are built from these names, and must not change when
    // a parallel event calls the characters something else.
    static std::map<GirlName, std::string> boyNames;
    // The map is filled once. If no names were available, it stays empty and the next call tries
    // again.
    if (boyNames.empty())
        for (auto& [id, name] : SaveRequests::CharacterNames())
            // A rejected or damaged block's id names no one, and Unknown keeps its name.
            if (const GirlName named = GirlNameOfId(id); named != GirlName::Unknown)
                boyNames.emplace(named, std::move(name));
    const auto found = boyNames.find(girl);
    return found == boyNames.end() ? "Unknown" : found->second;
}

std::string ToFriendlyString(int loveLevel)
{
    if (loveLevel >= LoveLevel::Adversary && loveLevel <= LoveLevel::Lover)
        return GetTranslation(LevelNames[loveLevel].Key, LevelNames[loveLevel].English);
    // Levels outside the named ones appear as their number.
    if (loveLevel != LoveLevel::MaxLover)
        return std::to_string(loveLevel);
    if (Universe::Rules().TopLoveLevel == LoveLevel::MaxLover)
        return GetTranslation("uielement_583", "Max Lover");
    // The inner call ends at once, because Lover is in the table. In English this gives "Lover+
    // 1".
    return ToFriendlyString(LoveLevel::Lover) + "+ 1";
}

std::string ToDescriptiveString(const TaskData& task)
{
    // Amounts of 0 and 1 take the singular; only diamonds and time blocks make the distinction.
    const bool several = task.RewardAmount > 1;
    switch (task.RewardType)
    {
    case TaskRewardType::Cash:
        return GetTranslation("uielement_570", "Money");
    case TaskRewardType::Hobby:
        return Without("{0}", GetTranslation("uielement_572", "Minute\nHobby Skip"));
    case TaskRewardType::Reset:
        return GetTranslation("uielement_574", "Reset Boost");
    case TaskRewardType::Diamond:
        return several ? GetTranslation("uielement_356", "Diamonds") : GetTranslation("uielement_571", "Diamond");
    case TaskRewardType::Time:
        return Without("{0}", GetTranslation("uielement_575", "Minute\nTime Skip"));
    case TaskRewardType::TimeBlock:
        return several ? GetTranslation("uielement_463", "Time Blocks")
                       : Without("1", GetTranslation("uielement_187", "1 Time Block"));
    case TaskRewardType::EventToken:
        return GetTranslation("uielement_67", "Event Token");
    case TaskRewardType::Job:
        return Without("{0}", GetTranslation("uielement_573", "Hour\nJob Skip"));
    }
    // Reached by a reward type that has no case above.
    return "Unknown";
}

} // namespace heartwick::Utilities
