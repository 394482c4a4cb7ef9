#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The typing bubble: three dots that hop one after another.
class PendingReply final : public Component
{
public:
    // The height of each dot above its rest, `seconds` after the bubble appeared.
    static std::array<float, 3> DotHeights(float seconds);

    void Awake() override;
    void Update() override;

private:
    std::array<Ref<Node>, 3> dots;
    float currentTime = 0;
};

} // namespace heartwick
