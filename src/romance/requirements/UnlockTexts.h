#pragma once

#include "core/data/GirlName.h"

#include <string>

namespace heartwick
{

class PhoneModel;

// What unlocks a character or a phone contact, in the selected language.
namespace Translations
{

std::string GetGirlRequirement(GirlName girl);

std::string GetCellphoneName(const PhoneModel& boy);
std::string GetCellphoneRequirement(short id);
std::string GetCellphoneConvoRequirement(short id, int conversationId);

} // namespace Translations

} // namespace heartwick
