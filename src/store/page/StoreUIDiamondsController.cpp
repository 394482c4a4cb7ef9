/*
 * Gives the diamond packs their turns: a pause, then the diamonds of one pack wiggle one after
 * another, then the pause before the next pack. Update drives the cycle: it counts
 * delayBetweenAnimations down, calls StartWiggles in the frame that reaches zero, and goes back to
 * StartDelay once the wiggles are done. Enabling shuffles the packs and begins with a pause.
 */
#include "store/page/StoreUIDiamondsController.h"

#include "core/economy/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/motion/Wiggle.h"

namespace heartwick
{
namespace
{

constexpr float SparkleLead = 0.5f;
constexpr float OverlapChance = 0.25f;
constexpr float OverlapShare = 0.75f;

float RandomIn(Vec2 range)
{
    return engine::Random::Range(range.x, range.y);
}

} // namespace

void StoreUIDiamondsController::Describe(Fields& fields)
{
    fields("Speed", speed);
    fields("BurstSpeed", burstSpeed);
    fields("DurationPerDiamond", minMaxDurationPerDiamond);
    fields("DurationBetweenDiamonds", minMaxDurationBetweenDiamonds);
    fields("DelayBetweenAnimations", minMaxDelayBetweenAnimations);
    fields("DiamondPanels", diamondPanels);
    fields("Burst1", burst1);
    fields("Burst2", burst2);
}

void StoreUIDiamondsController::OnEnable()
{
    Utilities::Shuffle(diamondPanels);
    StartDelay();
}

void StoreUIDiamondsController::OnDisable()
{
    if (const Ref<ParticleSystem> sparkles = std::exchange(sparkleSystem, nullptr))
        sparkles->GetNode().SetActive(false);
}

void StoreUIDiamondsController::StartDelay()
{
    delayBetweenAnimations = RandomIn(minMaxDelayBetweenAnimations) + SparkleLead;
    PickNextPanel();
}

void StoreUIDiamondsController::PickNextPanel()
{
    if (diamondPanels.empty())
        return;
    // Steps before it reads, so the very first pick is the second pack, or the only one. The
    // shuffled order makes that start as good as another.
    currentPanel = (currentPanel + 1) % diamondPanels.size();
    const Node& panel = *diamondPanels[currentPanel];
    // A pack that the catalogue lacks is hidden, and its wiggles would never finish.
    wiggleComponents = panel.GetAllInChildren<Wiggle2>();
    // If no wiggle is left, all_of in Update holds for the empty list and the turn passes to the
    // next pack.
    std::erase_if(wiggleComponents, [](const Ref<Wiggle2>& wiggle) { return !wiggle->GetNode().ActiveInHierarchy(); });
    sparkleSystem = panel.At<ParticleSystem>("../Sparkle System");
    sparkleSystem->GetNode().SetActive(true);
    sparkleSystem->Play();
}

void StoreUIDiamondsController::StartWiggles()
{
    Utilities::Shuffle(wiggleComponents);
    float start = 0;
    for (const Ref<Wiggle2>& wiggle : wiggleComponents)
    {
        const float duration = RandomIn(minMaxDurationPerDiamond);
        wiggle->Init(start, duration, speed);
        start += duration;
        // With the default ranges, a first wiggle of 2 is usually followed by one at 2.2 to 2.5.
        // In about a quarter of the cases the next starts at 2 * 0.75 = 1.5, before this one is
        // over. The share is taken of the whole time so far, so overlaps grow along the row.
        if (engine::Random::Value() > OverlapChance)
            start += RandomIn(minMaxDurationBetweenDiamonds);
        else
            start *= OverlapShare;
    }
}

void StoreUIDiamondsController::Update()
{
    const float frameTime = Clock::DeltaTime();
    burst1->SetRotation(burst1->Rotation() + burstSpeed * frameTime);
    burst2->SetRotation(burst2->Rotation() - burstSpeed * frameTime);

    if (delayBetweenAnimations > 0)
    {
        delayBetweenAnimations -= frameTime;
        if (delayBetweenAnimations <= 0)
            StartWiggles();
    }
    else if (std::ranges::all_of(wiggleComponents, [](const Ref<Wiggle2>& wiggle) { return wiggle->IsDone(); }))
    {
        if (sparkleSystem)
            sparkleSystem->Stop();
        StartDelay();
    }
}

} // namespace heartwick
