#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// A label that shows the frames drawn in each half second, as frames a second.
class FramerateCounter final : public Component
{
public:
    void Describe(Fields& fields) override { fields("updateRateSeconds", updateRateSeconds); }
    void Awake() override { fpsLabel = Find<Label>("Dialog/Titlebar/FPS BG/FPS"); }
    void Update() override;

private:
    float updateRateSeconds = 0.5f;
    Ref<Label> fpsLabel;
    int frameCount = 0;
    float deltaTime = 0;
};
} // namespace heartwick
