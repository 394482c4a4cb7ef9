#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Once the ads are ready, shows their buttons, unless a new player's guide has yet to begin. The wait ends with
// `owner`, or once the buttons are set.
void ShowAdButtonsWhenReady(const Object& owner);

} // namespace heartwick
