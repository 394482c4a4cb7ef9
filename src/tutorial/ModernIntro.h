#pragma once

#include "core/Prelude.h"
#include "core/data/IntroData.h"

namespace heartwick
{

class Girl;

// The story popup of a parallel event.
class ModernIntro final : public Component
{
public:
    using IntroData = heartwick::IntroData;

    // TODO(parallel-events): play the pages.
    void Init(Ref<Girl> /*girl*/, const std::vector<IntroData>& /*pages*/, bool /*setCurrentGirl*/) {}
};

} // namespace heartwick
