#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace heartwick
{

// The scene that covers the way into and out of a parallel event: it plays its sting while the main scene is built
// behind it, and then hands over.
class Portal final : public Component
{
public:
    static constexpr const char* MainSceneName = "HeartwickPortrait";

    // How long the sting plays before the main scene takes over.
    float AudioPlaytime = 2;
    Ref<AudioSource> StingEffect;
    std::vector<Ref<Node>> DestroyOnLoad;
    // A large picture, decoded on another thread while the portal shows without it, then faded in once the scene
    // behind is built.
    Ref<Image> Glow;
    float GlowFadeSeconds = 0.2f;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    static AsyncTask HandOver(Ref<Portal> portal);
    static AsyncTask Bloom(Ref<Portal> portal);
};

// A field of sparkles that fly out from the centre and fade over their last second. Every child is one sparkle.
class PortalSparkles final : public Component
{
public:
    float MinSpawnRadius = 0, MaxSpawnRadius = 0;
    float MinSparkleSize = 0, MaxSparkleSize = 0;
    float MinSparkleVelocity = 0, MaxSparkleVelocity = 0;
    float MinSparkleLife = 0, MaxSparkleLife = 0;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    float Lifetime(std::size_t i) const { return sparkleLifetimes[i]; }

private:
    void Spawn(std::size_t i);

    std::vector<Ref<Node>> childCache;
    std::vector<float> sparkleVelocities;
    std::vector<float> sparkleLifetimes;
};

// One step of a sparkle: it ages, and moves away from the centre unless it sits on it.
struct SparkleStep
{
    Vec2 Position;
    float Alpha;
    float Life;
    bool Expired;
};
SparkleStep StepSparkle(Vec2 position, float speed, float life, float dt);

} // namespace heartwick
