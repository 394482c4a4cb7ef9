#pragma once

#include "core/Prelude.h"

namespace engine
{
class ParticleSystem;
}

namespace heartwick
{

class Wiggle2;

// Keeps the diamonds tab lively: the light turns, and one pack after another jiggles and sparkles.
class StoreUIDiamondsController final : public Component
{
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartDelay();
    void PickNextPanel();
    void StartWiggles();

    float speed = 24;
    float burstSpeed = 5;
    Vec2 minMaxDurationPerDiamond{1, 3};
    Vec2 minMaxDurationBetweenDiamonds{0.2f, 0.5f};
    Vec2 minMaxDelayBetweenAnimations{2, 5};
    std::vector<Ref<Node>> diamondPanels;
    Ref<Node> burst1, burst2;

    std::size_t currentPanel = 0;
    float delayBetweenAnimations = 0;
    std::vector<Ref<Wiggle2>> wiggleComponents;
    Ref<ParticleSystem> sparkleSystem;
};

} // namespace heartwick
