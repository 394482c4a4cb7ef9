#pragma once

#include "core/data/LoveLevel.h"
#include "romance/album/Album.h"

namespace heartwick
{

// A love level that earns a story picture.
struct Milestone
{
    int Love;
    Album::StoryPicture Picture;
};

inline constexpr Milestone Milestones[]{
    {LoveLevel::Frenemy, Album::Friendship},
    {LoveLevel::Awkward_Besties, Album::FirstKiss},
    {LoveLevel::Lover, Album::Final},
};

// Null for a level that has none.
constexpr const Milestone* MilestoneAt(int love)
{
    for (const Milestone& milestone : Milestones)
        if (milestone.Love == love)
            return &milestone;
    return nullptr;
}

} // namespace heartwick
