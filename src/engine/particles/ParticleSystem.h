#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

#include <vector>

namespace engine
{

// One particle, in its system's local space.
struct Particle
{
    Vec2 Position{0, 0};
    Vec2 Velocity{0, 0};
    float Rotation = 0;
    float Spin = 0;
    float Size = 0;
    float StartLifetime = 0;
    // At 0 or less the particle is removed.
    float RemainingLifetime = 0;
};

// Small sprites that fly out of its node's pivot and fade.
class ParticleSystem final : public Visual
{
public:
    // Emits the burst, then goes on at the rate for the duration.
    void Play();
    void Stop() { emittingFor = 0; }
    void Clear();
    void Emit(int count);
    // Still emitting, or particles are alive.
    bool IsPlaying() const { return emittingFor > 0 || !particles.empty(); }

    // The game may move the living particles and end them.
    std::vector<Particle>& Particles() { return particles; }
    void SetSprite(SpritePtr value) { Change(sprite, value); }
    void SetLayer(std::string_view layerName) { layer = layerName; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Affect(DrawState& state) const override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    Particle Spawn() const;

    SpritePtr sprite;
    Color color;
    std::string layer;
    int burst = 10;
    float rate = 0;
    float duration = 0;
    bool loop = false;
    bool playOnEnable = false;
    int maxParticles = 100;
    // Each of these is a range to pick from.
    Vec2 lifetime{0.8f, 1.2f};
    Vec2 speed{150, 400};
    Vec2 angle{0, 360};
    Vec2 size{36, 56};
    Vec2 spin{0, 0};
    Vec2 area{0, 0};
    float gravity = 0;
    float drag = 0;
    float endScale = 1;

    std::vector<Particle> particles;
    float emittingFor = 0;
    float owed = 0;
    float lastScale = 0;
};

} // namespace engine
