#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The scene that covers the way into and out of a parallel event.
// TODO(parallel-events): no scene holds one yet.
class Portal final : public Component
{
};

} // namespace heartwick
