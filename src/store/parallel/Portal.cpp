/*
 * Covers the change of scene with a sting, a fading glow and moving sparkles. Portal starts two
 * tasks side by side: HandOver loads the main scene held back and later releases it, while Bloom
 * watches the same progress to time the glow. PortalSparkles sizes its parallel arrays in Awake,
 * fills them in Start and then moves each sparkle by StepSparkle, spawning it again in the same
 * slot when its life runs out.
 */
#include "store/parallel/Portal.h"

#include "core/save/Settings.h"

#include <glm/geometric.hpp>

namespace heartwick
{
namespace
{

// Both tasks take the held scene as built from this progress on.
constexpr float LoadedProgress = 0.9f;
// Nearer than this a position counts as the centre, which keeps StepSparkle from dividing by
// nearly zero.
constexpr float CentreDistance = 0.00001f;

} // namespace

void Portal::Describe(Fields& fields)
{
    fields("AudioPlaytime", AudioPlaytime);
    fields("StingEffect", StingEffect);
    fields("DestroyOnLoad", DestroyOnLoad);
    fields("Glow", Glow);
    fields("GlowFadeSeconds", GlowFadeSeconds);
}

void Portal::Start()
{
    if (StingEffect)
        StingEffect->SetVolume(Settings::EffectsVolume());
    StartTask(HandOver(this));
    StartTask(Bloom(this));
}

AsyncTask Portal::HandOver(Ref<Portal> portal)
{
    Scene::LoadHeld(MainSceneName);
    while (Scene::HeldProgress() < LoadedProgress)
        co_await NextFrame{};
    if (portal->StingEffect)
        portal->StingEffect->Play();
    // The wait starts only after loading, so a slow load never cuts the sting short.
    co_await Seconds{portal->AudioPlaytime};
    Scene::AllowActivation();
    for (const Ref<Node>& node : portal->DestroyOnLoad)
        if (node)
            node->Destroy();
}

AsyncTask Portal::Bloom(Ref<Portal> portal)
{
    const Ref<Image> glow = portal->Glow;
    if (!glow)
        co_return;
    // The colour set in the scene is the goal of the fade, so it is read before the alpha goes to
    // 0.
    const Color shown = glow->GetColor();
    glow->SetColor(shown.WithAlpha(0));
    const SpritePtr sprite = glow->GetSprite();
    if (sprite)
        sprite->Prepare();
    // It comes once the scene behind is built, so that no frame both builds and draws it anew.
    while ((sprite && sprite->IsDecoding()) || Scene::HeldProgress() < LoadedProgress)
        co_await NextFrame{};
    for (float faded = 0; faded < 1;)
    {
        co_await NextFrame{};
        // With a fade of 0.2 s and frames of 0.05 s, the share grows by 0.25 a frame and is full
        // after four. A time of 0 or less shows the glow at once and avoids the division.
        faded = portal->GlowFadeSeconds > 0 ? std::min(1.f, faded + Clock::DeltaTime() / portal->GlowFadeSeconds) : 1;
        glow->SetColor(shown.WithAlpha(shown.A * faded));
    }
}

SparkleStep StepSparkle(Vec2 position, float speed, float life, float dt)
{
    life -= dt;
    if (life <= 0)
        return {position, 0, life, true};
    const float length = glm::length(position);
    // At (3, 4) with speed 10 and a step of 0.02 s, the length is 5 and the sparkle moves by
    // (0.12, 0.16). On the centre there is no direction, so it stays.
    if (length > CentreDistance)
        position += position / length * speed * dt;
    // Alpha is capped at 1 and so falls only in the last second: 1.5 s left gives 1, 0.4 s gives
    // 0.4.
    return {position, std::min(life, 1.f), life, false};
}

void PortalSparkles::Describe(Fields& fields)
{
    fields("MinSpawnRadius", MinSpawnRadius);
    fields("MaxSpawnRadius", MaxSpawnRadius);
    fields("MinSparkleSize", MinSparkleSize);
    fields("MaxSparkleSize", MaxSparkleSize);
    fields("MinSparkleVelocity", MinSparkleVelocity);
    fields("MaxSparkleVelocity", MaxSparkleVelocity);
    fields("MinSparkleLife", MinSparkleLife);
    fields("MaxSparkleLife", MaxSparkleLife);
}

void PortalSparkles::Awake()
{
    const std::size_t count = GetNode().Children().size();
    childCache.resize(count);
    sparkleVelocities.resize(count);
    sparkleLifetimes.resize(count);
}

void PortalSparkles::Start()
{
    const auto children = GetNode().Children();
    // Checks both sizes, since the children may have changed since Awake counted them.
    for (std::size_t i = 0; i < childCache.size() && i < children.size(); ++i)
    {
        childCache[i] = children[i];
        Spawn(i);
    }
}

void PortalSparkles::Spawn(std::size_t i)
{
    Node* sparkle = childCache[i].Pointer();
    if (!sparkle)
        return;
    // A point inside the unit circle, drawn evenly.
    Vec2 direction;
    // Points in the square's corners are drawn again; keeping them would favour the diagonals.
    do
        direction = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::length(direction) > 1);
    const float length = glm::length(direction);
    // A draw of exactly zero spawns at the centre, whatever the radius.
    direction = length > 0 ? direction / length : Vec2{0, 0};
    sparkle->SetAnchoredPosition(direction * Random::Range(MinSpawnRadius, MaxSpawnRadius));
    const float size = Random::Range(MinSparkleSize, MaxSparkleSize);
    sparkle->SetSizeDelta({size, size});
    sparkleVelocities[i] = Random::Range(MinSparkleVelocity, MaxSparkleVelocity);
    sparkleLifetimes[i] = Random::Range(MinSparkleLife, MaxSparkleLife);
    // Same cap as in StepSparkle, so a life shorter than a second starts partly faded without a
    // jump.
    if (const Ref<Image> image = sparkle->Get<Image>())
        image->SetColor(Color::White().WithAlpha(std::min(sparkleLifetimes[i], 1.f)));
}

void PortalSparkles::FixedUpdate()
{
    for (std::size_t i = 0; i < childCache.size(); ++i)
    {
        Node* sparkle = childCache[i].Pointer();
        if (!sparkle)
            continue;
        const SparkleStep step =
            StepSparkle(sparkle->AnchoredPosition(), sparkleVelocities[i], sparkleLifetimes[i], Clock::FixedDeltaTime);
        if (step.Expired)
        {
            // Spawn sets position, life and alpha anew, so the expired step must not be written
            // over them.
            Spawn(i);
            continue;
        }
        sparkleLifetimes[i] = step.Life;
        sparkle->SetAnchoredPosition(step.Position);
        if (const Ref<Image> image = sparkle->Get<Image>())
            image->SetColor(Color::White().WithAlpha(step.Alpha));
    }
}

} // namespace heartwick
