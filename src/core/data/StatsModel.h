#pragma once

#include "core/data/Table.h"

#include <string>

namespace heartwick
{

class GiftModel;
struct HobbyModel;
struct JobModel;
struct UniverseData;

// A character's profile card, from the "Stats" table. A rejected row leaves Id 0; a favourite may be null.
struct StatsModel
{
    StatsModel() = default;
    StatsModel(const UniverseData& universe, const Row& row);

    short Id = 0;
    std::string Age;
    std::string Birthday;
    std::string FavouriteHobby;
    std::string BloodType;
    const JobModel* FavouriteJob = nullptr;
    std::string FavouriteFood;
    const GiftModel* FavouriteGift = nullptr;
    std::string Occupation;
    const HobbyModel* FavouriteSkill = nullptr;
    std::string Height;
};

} // namespace heartwick
