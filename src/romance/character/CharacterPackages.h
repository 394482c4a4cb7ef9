#pragma once

#include "core/data/GirlName.h"
#include "romance/character/Expression.h"
#include "romance/models/GrowthStage.h"

#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{

class BoyModel;
struct OutfitModel;

// The names of a character's packages and of the pictures in them. `stem` is his name in lower case.
namespace CharacterPackages
{

std::string Stem(GirlName name);

std::string Icons(std::string_view stem);
// `look` is the name of a growth stage, or an outfit's sprite key.
std::string Portraits(std::string_view stem, std::string_view look);
std::string DateArt(std::string_view stem, GrowthStage stage);
std::string Pinups(std::string_view stem);
std::string Voice(std::string_view stem, bool full);

// The packages that may hold his portrait, the most specific first.
std::vector<std::string> PortraitCandidates(std::string_view stem, GrowthStage stage, const OutfitModel* outfit,
                                            bool adultArt);

std::string PictureName(GrowthStage stage, SpriteType type);
std::string PortraitName(const BoyModel& boy, GrowthStage stage, const OutfitModel* outfit, SpriteType type);

} // namespace CharacterPackages
} // namespace heartwick
