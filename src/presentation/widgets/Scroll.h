#pragma once

#include "core/Prelude.h"
#include "engine/ui/SliderBar.h"

namespace heartwick
{

// Keeps a scrollbar's handle at its own size, however long the list is, and starts it at the top.
class Scroll : public Component
{
public:
    void Start() override { Get<SliderBar>()->SetValue(1); }
    void LateUpdate() override { Get<SliderBar>()->SetHandleSize(0); }
};

} // namespace heartwick
