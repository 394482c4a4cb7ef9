#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;

// The story popup of a parallel event.
class ModernIntro final : public Component
{
public:
    // One page of a story.
    struct IntroData
    {
        std::string CharacterSpeaking;
        int ID = 0;
        std::string English;
        std::string Data;
    };

    // TODO(parallel-events): play the pages.
    void Init(Ref<Girl> /*girl*/, const std::vector<IntroData>& /*pages*/, bool /*setCurrentGirl*/) {}
};

} // namespace heartwick
