#pragma once

#include "core/data/GiftModel.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/Universe.h"

#include <string_view>

// The character tables refer to the rows of other tables by name.
namespace heartwick
{

template <typename Model>
bool IsNamed(const Model& model, std::string_view name)
{
    return model.Name == name;
}

// A hobby goes by the name of the skill that it trains.
inline bool IsNamed(const HobbyModel& hobby, std::string_view name)
{
    return hobby.Resource && hobby.Resource->Name == name;
}

template <typename Model>
const Model* FirstNamed(const IdMap<Model>& table, std::string_view name)
{
    for (const Model& model : table)
        if (IsNamed(model, name))
            return &model;
    return nullptr;
}

template <typename Model>
const Model* LastNamed(const IdMap<Model>& table, std::string_view name)
{
    const Model* last = nullptr;
    for (const Model& model : table)
        if (IsNamed(model, name))
            last = &model;
    return last;
}

} // namespace heartwick
