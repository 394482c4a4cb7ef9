#pragma once

#include "core/data/Table.h"

#include <string>

namespace heartwick
{

struct ResourceModel;
struct UniverseData;

// One row of the "Hobbies" table.
struct HobbyModel
{
    HobbyModel() = default;
    // A wrong number of cells or an unknown skill is logged and leaves the id 0; a bad number throws TableError.
    HobbyModel(const UniverseData& universe, const Row& row);

    short Id = 0;
    std::string Name;
    // The skill that the hobby raises.
    const ResourceModel* Resource = nullptr;
    // The first level's length in seconds, and the factor by which each further one is longer.
    double InitialTime = 0;
    double IncreasePerLevel = 0;
    std::string SpriteKey;
    int TimeBlocks = 0;
    int MaxLevel = 0;
};

} // namespace heartwick
