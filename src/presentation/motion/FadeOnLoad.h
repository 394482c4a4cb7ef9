#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Fades its image in once a picture has arrived for it, and lets the picture go when it is hidden.
class FadeOnLoad : public Component
{
public:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace heartwick
