#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// A spinner whose text apologises for a long wait, and which offers a way out.
class SillyLoadingSpinner final : public Component
{
public:
    // Without it, no skip is offered.
    Callback<> OnShowSkip;

    void Init();
    void Update() override;

private:
    void GetChildren();

    Ref<Node> spinner;
    Ref<Label> text;
    float currentTime = 0;
};

} // namespace heartwick
