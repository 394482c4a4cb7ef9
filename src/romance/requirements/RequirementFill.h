#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The progress wheel of a requirement row: the image "Fill" springs towards the share it is given.
class RequirementFill : public Component
{
public:
    void SetTarget(float share);
    // Shows the share at once.
    void ResetFill(float share);

    void Update() override;

private:
    Ref<Image> fill;
    float target = 0;
    float velocity = 0;
};

} // namespace heartwick
