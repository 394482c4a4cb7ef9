#pragma once

#include "core/data/ResourceModel.h"
#include "core/data/UniverseData.h"

namespace heartwick
{

inline Row RowOf(std::string_view line)
{
    return ReadTable(line).front();
}

// Gives a universe cash and two skills, with the ids that they have in the game.
inline void AddResources(UniverseData& universe)
{
    for (const Row& row : ReadTable("Money`1`a`b`c`\nWarmth`3`a`b`c`\nStamina`4`a`b`c`"))
    {
        const auto resource = std::make_shared<ResourceModel>(row);
        universe.Resources.Add(resource->Id, resource);
        universe.StringToResource.Add(resource->Name, resource);
    }
}

} // namespace heartwick
