#pragma once

#include "core/Prelude.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{

// How the date's skeletons are drawn over the picture of their atlas: a colour that their parts are multiplied by.
// The base material is a resource of the game, "materials/SpineBaseMaterial.txt", a line "tint #rrggbbaa".
struct SkeletonMaterial
{
    Color Tint = Color::White();

    // None when the resource is missing or unreadable.
    static std::optional<SkeletonMaterial> LoadBase();
    static std::optional<SkeletonMaterial> Parse(std::string_view text);
    void ApplyTo(SkeletonGraphic& graphic) const;
};

} // namespace heartwick
