#pragma once

#include "core/data/GirlName.h"

#include <string>

namespace heartwick
{

class GiftModel;
struct OutfitModel;
class PhoneModel;

// The names and descriptions of the game's data in the selected language.
namespace Translations
{

std::string TranslateBoyName(GirlName boyName);
std::string TranslateSkill(short id);
std::string GetHobbyTitle(short id);
std::string TranslateGift(const GiftModel& gift, GirlName girl, bool isSingular);
std::string TranslateGift(short id, GirlName girl, bool isSingular);
std::string TranslateOutfit(const OutfitModel& outfit);
std::string TranslateDate(short id);
std::string TranslateAchievement(short id);
std::string GetTranslatedAchievementDescription(short id);
// Level 0 gives the job's name, any other the title of that level.
std::string TranslateJob(short id, int level);
// A translation key, not a text.
std::string GetLTETaskId(int id);

// What unlocks a character.
std::string GetGirlRequirement(GirlName girl);

std::string GetCellphoneName(const PhoneModel& boy);
std::string GetCellphoneRequirement(short id);
std::string GetCellphoneConvoRequirement(short id, int conversationId);

} // namespace Translations

} // namespace heartwick
