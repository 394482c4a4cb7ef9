#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The texts of the main scene that no LocalizedText keeps up to date.
namespace Translations
{

// Labels of the stats and reset panels. After UpdateUI some hold a {0} for their total.
extern std::string statsTransTime;
extern std::string statsTransMoney;
extern std::string statsTransGirls;
extern std::string statsTransJobs;
extern std::string statsTransHobbies;
extern std::string statsTransHearts;
extern std::string statsTransDates;
extern std::string statsTransGifts;
extern std::string statsTransResetBoost;
extern std::string statsTransBonusAdd;

void UpdateUI(Node& rootObject);
// Relabels the character list.
void UpdateGirlNames();

} // namespace Translations

} // namespace heartwick
