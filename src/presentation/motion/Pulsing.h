#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Makes its node swell and shrink gently.
class Pulsing : public Component
{
public:
    void Update() override;

private:
    float currentTime = 0;
};

// The same with a size and speed of its own, in step with the game's clock.
class UIPulse : public Component
{
public:
    float Scale = 0;
    float Speed = 0;

    void Describe(Fields& fields) override;
    void Update() override;
};

} // namespace heartwick
