#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Makes its button interactable again three seconds after something switched it off.
class ButtonEnabler : public Component
{
public:
    void Update() override;

private:
    float timer = 0;
};

} // namespace heartwick
