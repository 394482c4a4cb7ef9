#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class PesManager;

// The goal track of a parallel event.
// TODO(parallel-events): until then there are no goals to check and no rewards to show.
class Goals : public Component
{
public:
    static void CheckGoals(bool /*claim*/) {}
    static SpritePtr GetRewardIcon(const PesManager*, std::string_view /*reward*/) { return {}; }
};

} // namespace heartwick
