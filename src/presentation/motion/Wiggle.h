#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Shakes its node in bursts, to catch the eye.
class Wiggle : public Component
{
public:
    bool AlwaysOn = false;

    void Enable();
    void Disable();

    void Describe(Fields& fields) override { fields("AlwaysOn", AlwaysOn); }
    void Update() override;

private:
    float currentTime = 0;
    bool wiggling = false;
};

// Shakes its node once for a while, then turns it back.
class Wiggle2 : public Component
{
public:
    void Init(float startDelay, float duration, float shakeSpeed);
    void Enable();
    void Disable();
    bool IsDone() const { return isDone; }

    void Awake() override { originalRotation = GetNode().Rotation(); }
    void Update() override;

private:
    float originalRotation = 0;
    float fromRotation = 0;
    float targetTime = 5;
    float currentTime = 0;
    float speed = 50;
    float delay = 0;
    bool wiggling = false;
    bool isDone = false;
};

} // namespace heartwick
