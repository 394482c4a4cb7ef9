#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Switches its node's image between two sprites.
class ButtonToggle : public Component
{
public:
    SpritePtr ActiveImage;
    SpritePtr DefaultImage;

    void SetImage(bool active) { Get<Image>()->SetSprite(active ? ActiveImage : DefaultImage); }

    void Describe(Fields& fields) override
    {
        fields("ActiveImage", ActiveImage);
        fields("DefaultImage", DefaultImage);
    }
};

} // namespace heartwick
