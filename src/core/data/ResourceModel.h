#pragma once

#include "core/data/LocalizedModel.h"
#include "core/data/Table.h"

namespace heartwick
{

// Something that jobs and hobbies produce or ask for: money, or a skill.
struct ResourceModel : LocalizedModel
{
    explicit ResourceModel(const Row& row);

    short Id = 0;
    std::string Name;
    std::string SpriteKey;
};

} // namespace heartwick
