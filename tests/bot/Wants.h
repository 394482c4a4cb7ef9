#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;

// A requirement of a character's level that is not met yet.
struct Want
{
    enum class Kind
    {
        Skill,
        Job,
        Gift,
        Date,
        Other
    };

    Kind What = Kind::Other;
    short Id = 0;
    // The level of the skill or job, or how many gifts or dates are missing.
    int Amount = 0;
    std::string Text;
};

// What he still wants besides hearts.
std::vector<Want> WantsOf(const Girl& girl);

std::vector<Ref<Girl>> UnlockedCharacters();
std::vector<Ref<Girl>> CoreCharacters();

// Game seconds to a real one.
double GameSpeed();

} // namespace heartwick
