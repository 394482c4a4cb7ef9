/*
 * Emits particles on request and, after an optional delay, draws them frame by frame towards a
 * target node, where they expire. Emit starts the bursts. Update watches for live particles,
 * starts the countdown and calls Pull once TimeUntilPull has reached 0. TimeUntilPull and
 * waitCalled are the state that Update shares with the waiting coroutine.
 */
#include "presentation/widgets/ParticleLayer.h"

#include <glm/geometric.hpp>

namespace heartwick
{
namespace
{

constexpr float ArrivalDistance = 10;
constexpr Rect VisibleArea{{-CanvasWidth / 2, -CanvasHeight / 2}, {CanvasWidth / 2, CanvasHeight / 2}};

// The share of the way that a particle is drawn in one frame: all of it from the middle of its life.
float PullAt(float age)
{
    // Twice a smoothstep, clamped: age 0.25 gives 0.3125, and from age 0.5 on the result is 1.
    return Clamp01(2 * age * age * (3 - 2 * age));
}

} // namespace

void ParticleLayer::Describe(Fields& fields)
{
    fields("AlbumParticles", AlbumParticles);
    fields("MagnetPoint", MagnetPoint);
    fields("TimeUntilPull", TimeUntilPull);
}

void ParticleLayer::Start()
{
    Get<ParticleSystem>()->SetLayer(AlbumParticles ? "Front UI Particle" : "Particle");
}

void ParticleLayer::Emit(int quantity, SpritePtr mainTexture)
{
    if (mainTexture)
        Get<ParticleSystem>()->SetSprite(std::move(mainTexture));
    // The sprite is changed even on an inactive node, but nothing is emitted there.
    if (GetNode().ActiveInHierarchy())
        StartTask(EmitParticles(quantity));
}

AsyncTask ParticleLayer::EmitParticles(int quantity)
{
    Get<ParticleSystem>()->Emit(quantity);
    if (VisibleArea.Contains(GetNode().WorldPosition()))
        co_return;
    co_await EndOfFrame{};
    Get<ParticleSystem>()->Emit(quantity);
}

void ParticleLayer::Update()
{
    if (Get<ParticleSystem>()->Particles().empty())
        return;
    if (TimeUntilPull > 0 && !waitCalled)
        StartTask(WaitForPull());
    if (TimeUntilPull == 0 && MagnetPoint)
        Pull();
}

AsyncTask ParticleLayer::WaitForPull()
{
    Log::Info("Coroutine called");
    waitCalled = true;
    co_await Seconds{static_cast<double>(TimeUntilPull)};
    // The field itself is overwritten, so later bursts are pulled without a new wait.
    TimeUntilPull = 0;
    Log::Info("TimeUntilPull set to 0");
}

void ParticleLayer::Pull()
{
    const Vec2 target = GetNode().WorldToLocal(MagnetPoint->WorldPosition());
    for (Particle& particle : Get<ParticleSystem>()->Particles())
    {
        const float age = Clamp01(1 - particle.RemainingLifetime / particle.StartLifetime);
        // The share is taken of the distance still left, so the pull compounds from frame to
        // frame.
        particle.Position += (target - particle.Position) * PullAt(age);
        if (glm::distance(particle.Position, target) <= ArrivalDistance)
            particle.RemainingLifetime = 0;
    }
}

} // namespace heartwick
