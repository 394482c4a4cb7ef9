#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;

// The next thing to do for one character.
struct Move
{
    enum class Kind
    {
        Visit,
        LevelUp,
        Gift,
        Date,
        Talk
    };

    Ref<Girl> For;
    Kind What = Kind::Visit;
    // The gift and how many of it, or the date and its time blocks.
    short Id = 0;
    int Amount = 0;
    // Nothing that has to be waited for stands between it and his next level.
    bool EndsInLevel = false;
};

// The move that adds most to the reset bonus for the time it takes. Empty when there is nothing to do but wait.
// No move spends diamonds.
std::optional<Move> ChooseMove();

} // namespace heartwick
