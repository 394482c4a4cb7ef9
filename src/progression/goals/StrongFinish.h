#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The store's panel for the pack that helps to finish a parallel event.
class StrongFinish : public Component
{
public:
    // TODO(parallel-events): show the buy button, or the skips that the pack granted.
    void UpdateState() {}
};

} // namespace heartwick
