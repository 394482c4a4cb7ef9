#pragma once

#include "core/data/IdMap.h"

#include <string>

namespace heartwick
{

struct BoyModel;
struct DateModel;
struct GiftModel;
struct HobbyModel;
struct JobModel;
class PhoneModel;
struct ResourceModel;
struct StatsModel;

// The content of one universe: the main game, or a parallel event. A copy shares the models.
struct UniverseData
{
    explicit UniverseData(std::string id) : Id(std::move(id)) {}

    std::string Id;
    IdMap<ResourceModel> Resources;
    IdMap<GiftModel> Gifts;
    IdMap<HobbyModel> Hobbies;
    IdMap<DateModel> Dates;
    IdMap<JobModel> Jobs;
    IdMap<BoyModel> Boys;
    IdMap<StatsModel> Stats;
    IdMap<PhoneModel> CellphoneGirls;
    IdMap<ResourceModel, std::string> StringToResource;
};

} // namespace heartwick
