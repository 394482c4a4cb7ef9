/*
 * Emits particles, moves and ages them, and draws them all from one sprite. Play fires the burst
 * and sets how long emission goes on; Update counts that time down, turns the rate into whole
 * particles, moves the living and removes the dead. The burst and the steady flow both go through
 * Emit, which holds the cap. Draw changes nothing about the particles: it works out size and fade
 * from the share of life left.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/ui/Theme.h"

namespace engine
{

namespace
{

// The last share of its life over which a particle fades.
constexpr float FadeShare = 0.35f;

float Pick(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

} // namespace

void ParticleSystem::Describe(Fields& fields)
{
    fields("sprite", sprite);
    fields("color", color);
    fields("layer", layer);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("max", maxParticles);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("angle", angle);
    fields("size", size);
    fields("spin", spin);
    fields("area", area);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("endScale", endScale);
}

void ParticleSystem::Play()
{
    if (!IsActiveAndEnabled())
        return;
    // A second Play adds its burst to the particles still alive. When looping, the time is
    // infinite, so Update's subtraction never uses it up and only Stop ends it.
    Emit(burst);
    emittingFor = loop ? std::numeric_limits<float>::infinity() : duration;
}

void ParticleSystem::Clear()
{
    particles.clear();
    Redraw();
}

void ParticleSystem::Emit(int count)
{
    // What exceeds the cap is dropped, not kept for later.
    for (; IsActiveAndEnabled() && count > 0 && std::ssize(particles) < maxParticles; --count)
        particles.push_back(Spawn());
}

Particle ParticleSystem::Spawn() const
{
    Particle particle;
    particle.Position.x = Pick({-0.5f, 0.5f}) * area.x;
    particle.Position.y = Pick({-0.5f, 0.5f}) * area.y;
    particle.Velocity = Affine::From({0, 0}, Pick(angle), {1, 1}).X;
    particle.Velocity *= Pick(speed);
    particle.Spin = Pick(spin);
    particle.Size = Pick(size);
    particle.StartLifetime = particle.RemainingLifetime = Pick(lifetime);
    return particle;
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    // Stop alone would let living particles play out, and Clear alone would let emission go on.
    Stop();
    Clear();
}

void ParticleSystem::Update()
{
    if (!IsPlaying())
        return;
    const float seconds = Clock::DeltaTime();
    if (emittingFor > 0)
    {
        // The fraction is carried over: at rate 90 and 1/60 s, 1.5 are owed, so one is emitted and
        // 0.5 waits; the next frame emits two.
        emittingFor -= seconds;
        owed += rate * seconds;
        Emit(SaturateCast<int>(owed));
        owed -= std::floor(owed);
    }
    for (Particle& particle : particles)
    {
        particle.Velocity.y -= gravity * seconds;
        // Clamped at 0 so that strong drag in a long frame stops a particle instead of reversing
        // it.
        particle.Velocity *= std::max(0.0f, 1 - drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        particle.RemainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    Redraw();
}

void ParticleSystem::Affect(DrawState& state) const
{
    if (layer.empty())
        return;
    // A layer of its own also frees the particles from the inherited clip.
    state.Layer = Theme::LayerIndex(layer);
    state.Clip = CanvasRect();
}

void ParticleSystem::Draw(Painter& painter, const DrawState& state)
{
    if (!sprite || particles.empty())
        return;
    // One texture, of the largest size, serves them all.
    const float largest = std::max({size.x, size.y, 1.0f});
    // The longer side becomes `largest`: a 200 by 100 sprite at 56 gives a half size of 28 by 14.
    const Vec2 half = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) * largest / 2.0f;
    const float scale = painter.ChooseScale(state, lastScale);
    for (const Particle& particle : particles)
    {
        const float left = particle.RemainingLifetime / particle.StartLifetime;
        const float factor = particle.Size / largest * Lerp(endScale, 1, left);
        DrawState placed = state;
        placed.ToWorld = state.ToWorld * Affine::From(particle.Position, particle.Rotation, Vec2{factor});
        // Opaque until 0.35 of its life is left; at 0.07 the alpha is a fifth.
        painter.DrawSprite(placed, {-half, half}, scale, *sprite,
                           {color.WithAlpha(color.A * Clamp01(left / FadeShare))});
    }
}

} // namespace engine
