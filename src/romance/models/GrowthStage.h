#pragma once

#include "core/data/LoveLevel.h"

#include <string_view>

namespace heartwick
{

// A character turns from animal to human as love grows.
enum class GrowthStage
{
    Animal,
    Hybrid,
    Human
};

constexpr GrowthStage StageAtLove(int love)
{
    if (love < LoveLevel::Awkward_Besties)
        return GrowthStage::Animal;
    return love < LoveLevel::Lover ? GrowthStage::Hybrid : GrowthStage::Human;
}

// The word that stands for the stage in package and picture names.
constexpr std::string_view StageName(GrowthStage stage)
{
    if (stage == GrowthStage::Animal)
        return "animal";
    return stage == GrowthStage::Hybrid ? "hybrid" : "human";
}

} // namespace heartwick
