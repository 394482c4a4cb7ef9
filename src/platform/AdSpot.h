#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace platform
{

// The overlay that plays the game's own rewarded spot. It lasts five seconds of real time, takes no notice of the
// game's pause, and tells whether it ran to the end: closing it early earns nothing.
class AdSpot final : public engine::Component
{
public:
    static constexpr float Length = 5;

    // The overlay of the scene that is loaded, if it has one.
    static engine::Ref<AdSpot> Current();

    engine::Ref<engine::Label> Countdown;
    engine::Ref<engine::Node> Card;
    void Describe(engine::Fields& fields) override;

    void Play(engine::Callback<bool> onEnded);
    // The close button.
    void Close();
    bool IsPlaying() const { return static_cast<bool>(ended); }

    void Update() override;
    // Leaving the overlay in any other way, a scene load too, closes it early.
    void OnDisable() override;

private:
    void End(bool finished);

    engine::Callback<bool> ended;
    float elapsed = 0;
};

} // namespace platform
