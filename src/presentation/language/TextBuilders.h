#pragma once

#include "core/data/GirlName.h"

#include <string>
#include <string_view>

namespace heartwick
{

class GiftModel;

// The names and descriptions of the game's data in the selected language.
namespace Translations
{

std::string TranslateBoyName(GirlName boyName);
std::string TranslateSkill(short id);
std::string GetHobbyTitle(short id);
std::string TranslateGift(const GiftModel& gift, GirlName girl, bool isSingular);
std::string TranslateGift(short id, GirlName girl, bool isSingular);
// `name` is the outfit's English name.
std::string TranslateOutfit(std::string_view name);
std::string TranslateDate(short id);
// `english` is the achievement's name, or its description, in its table.
std::string TranslateAchievement(short id, std::string_view english);
std::string GetTranslatedAchievementDescription(short id, std::string_view english);
// Level 0 gives the job's name, any other the title of that level.
std::string TranslateJob(short id, int level);
// A translation key, not a text.
std::string GetLTETaskId(int id);

} // namespace Translations

} // namespace heartwick
