#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Describes one tab of the store.
struct SpriteLabel
{
    std::string Name;
    std::string TabPanelName;
    SpritePtr Sprite;
    std::string PesDisclaimer;
};

} // namespace heartwick
