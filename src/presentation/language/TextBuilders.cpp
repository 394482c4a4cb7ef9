/*
 * Builds translation keys for the game's data and looks them up, with the English name from the
 * data tables as the default. Keys are made from a prefix, the id and often a field number, or,
 * for the short lists kept here, from a first number plus a position. Those numbers have to match
 * the translation table, so neither side can be renumbered alone.
 */
#include "presentation/language/TextBuilders.h"

#include "core/data/GiftModel.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "presentation/CastRequests.h"
#include "presentation/language/Translations.h"

#include <algorithm>
#include <array>

namespace heartwick::Translations
{
namespace
{

// The interface texts of each of these lists have consecutive numbers.
constexpr int FirstOutfitText = 803;
// The position is part of the key: "Boxers" at position 2 gives uielement_805. Inserting or
// sorting names would give the later ones another outfit's translation.
constexpr auto OutfitNames = std::to_array<std::string_view>(
    {"Animated Pose", "Birthday Suit", "Boxers", "Butler Outfit", "Fox Form", "Hybrid Form", "Kimono Outfit",
     "Kigurumi Outfit", "Masquerade Outfit", "RPG Outfit", "Spooky Outfit", "Summer Outfit", "Pirate Outfit"});
constexpr int FirstDateText = 592;
constexpr auto DateNames =
    std::to_array<std::string_view>({"Dinner", "Boat Ride", "Coaster", "Carnival", "Masquerade"});
constexpr int FirstTaskText = 619;
// Task ids 1 to 21 map to uielement_619 up to uielement_639.
constexpr int NamedTaskCount = 21;

std::string InterfaceKey(std::ptrdiff_t number)
{
    return Format("uielement_{0}", number);
}

} // namespace

std::string TranslateBoyName(GirlName boyName)
{
    // A character without a main name gives a plain "Unknown", which is not translated.
    const std::optional<std::string> name = CastRequests::MainName(boyName);
    return name ? GetTranslation(Format("stats_{0}_11", BoyIdOf(boyName)), *name) : "Unknown";
}

std::string TranslateSkill(short id)
{
    // Jobs and characters still ask for the skill of a hobby whose row was dropped.
    const HobbyModel* hobby = Universe::Hobbies().Find(id);
    return hobby ? GetTranslation(Format("hobby_{0}_1", id), hobby->Resource->Singular.English()) : "???";
}

std::string GetHobbyTitle(short id)
{
    return GetTranslation(Format("hobby_{0}_0", id), Universe::Hobbies()[id].Name);
}

std::string TranslateGift(const GiftModel& gift, GirlName girl, bool isSingular)
{
    // Compares addresses, not contents: a gift that is not the table's own row, even a copy of
    // one, counts as unknown.
    if (Universe::Gifts().Find(gift.Id) != &gift)
        return GetTranslation("uielement_591", "Unknown Gift");
    return TranslateGift(gift.Id, girl, isSingular);
}

std::string TranslateGift(short id, GirlName girl, bool isSingular)
{
    const GiftModel& gift = Universe::Gifts()[id];
    const LocalizedModel& names = gift.GetName(girl);
    // A character with names of their own for a gift gets a separate key, the usual one followed
    // by "_" and the character's name. The English default comes from the same set of names.
    const std::string suffix = gift.HasOverrideNames(girl) ? "_" + Utilities::ToFriendlyString(girl) : "";
    return GetTranslation(Format("gift_{0}", id) + suffix, (isSingular ? names.Singular : names.Plural).English());
}

std::string TranslateOutfit(std::string_view name)
{
    const auto known = std::ranges::find(OutfitNames, name);
    // A name outside the list is returned as it came, in English.
    if (known == OutfitNames.end())
        return std::string(name);
    return GetTranslation(InterfaceKey(FirstOutfitText + (known - OutfitNames.begin())), name);
}

std::string TranslateDate(short id)
{
    // Ids count from 1 and the list from 0, so id 1 is "Dinner" with uielement_592 and id 5 is
    // "Masquerade" with uielement_596. The check keeps the index below within the array.
    if (id < 1 || id > std::ssize(DateNames))
        return "Unknown Date";
    return GetTranslation(InterfaceKey(FirstDateText + id - 1), DateNames[static_cast<std::size_t>(id - 1)]);
}

std::string TranslateAchievement(short id, std::string_view english)
{
    // Achievement ids count from 1 but their keys from 0: id 1 has its name under achievements_0_0
    // and its description under achievements_0_1.
    return GetTranslation(Format("achievements_{0}_0", id - 1), english);
}

std::string GetTranslatedAchievementDescription(short id, std::string_view english)
{
    return GetTranslation(Format("achievements_{0}_1", id - 1), english);
}

std::string TranslateJob(short id, int level)
{
    const JobModel& job = Universe::Jobs()[id];
    const std::string key = Format("jobs_{0}_{1}", job.Id, std::max(level, 0));
    // A job without any states has no titles to choose from, so its name is the default at every
    // level.
    if (level == 0 || job.States.empty())
        return GetTranslation(key, job.Name);
    const auto titleNumber = static_cast<std::size_t>(std::max(level, 1));
    // Level 3 takes the third title, index 2. A level past the end takes the last title as its
    // English default, while the key still carries the level asked for.
    return GetTranslation(key, job.States[std::min(titleNumber, job.States.size()) - 1].Name);
}

std::string GetLTETaskId(int id)
{
    // An id outside the named range gets one shared key.
    return id >= 1 && id <= NamedTaskCount ? InterfaceKey(FirstTaskText + id - 1) : "uielement_147";
}

} // namespace heartwick::Translations
