#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The date scene's two small animations, played by name. "Fly" moves the node between its place on screen and its
// place off it, in turn; "HeartBump" makes it swell and settle.
class DateAnimator final : public Component
{
public:
    Vec2 OnscreenPosition;
    Vec2 OffscreenPosition;
    float FlySeconds = 0.35f;
    float BumpSeconds = 0.35f;
    float BumpScale = 1.4f;
    bool StartsOffscreen = true;

    // "Fly" and "HeartBump"; another name is logged.
    void Play(std::string_view state);
    bool IsOnscreen() const { return onscreen; }

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    AsyncTask Fly(Vec2 from, Vec2 to);
    AsyncTask Bump();

    bool onscreen = false;
    TaskHandle flying;
    TaskHandle bumping;
};

} // namespace heartwick
