/*
 * Animates a bar and its hearts when the mood changes. OnMoodChanged plays a sound, works out the
 * target width and replaces the running Resize, which eases the width frame by frame through
 * UpdateFill. UpdateFill sizes the bar and swaps the heart sprites, with a bump and particles for
 * hearts that have just turned full. Both share lastMood, which has to be set before UpdateFill
 * runs because the count of full hearts depends on it.
 */
#include "conversations/date/HeartsController.h"

#include "conversations/date/DateAnimator.h"
#include "conversations/date/DateRules.h"
#include "conversations/date/DialogueManager.h"
#include "engine/skeleton/SkeletonData.h"

namespace heartwick
{
namespace
{

constexpr double ParticleSeconds = 5;

} // namespace

void HeartsController::Describe(Fields& fields)
{
    fields("DialogueManager", Manager);
    fields("MinFillWidth", MinFillWidth);
    fields("LerpSpeed", LerpSpeed);
    fields("FlyInTime", FlyInTime);
    fields("HeartParticlesPositionOffset", HeartParticlesPositionOffset);
    fields("Fill", Fill);
    fields("HeartsContainer", HeartsContainer);
    fields("HeartEmpty", HeartEmpty);
    fields("HeartFull", HeartFull);
    fields("MoodUp", MoodUp);
    fields("MoodDown", MoodDown);
    fields("AudioSource", Sound);
    fields("HeartParticlesPrefab", HeartParticlesPrefab);
    fields("HeartsAnimator", HeartsAnimator);
}

void HeartsController::Awake()
{
    if (!Manager)
    {
        Log::Error("HeartsController requires a DialogueManager!");
        return;
    }
    Manager->OnMoodChange.AddListener(this, &HeartsController::OnMoodChanged);
    lastMood = 0;
    UpdateFill(0);
}

void HeartsController::OnMoodChanged(int value)
{
    if (Sound && value != lastMood)
        Sound->PlayOneShot(value > lastMood ? MoodUp : MoodDown);
    lastMood = value;
    const float target = DateRules::HeartsFillWidth(value, Manager->MaxMood, GetNode().Size().x, MinFillWidth);
    // Two resizes at once would both write the width, so the old one stops first; the new one
    // starts from the width that the old one had reached.
    resizeRoutine.Stop();
    resizeRoutine = StartTask(Resize(target));
}

AsyncTask HeartsController::Resize(float target)
{
    const float start = Fill->Size().x;
    const float delta = std::abs(target - start);
    if (delta == 0 && Fill->ActiveSelf())
        co_return;
    if (HeartsAnimator)
        HeartsAnimator->Play("Fly");
    co_await Seconds(FlyInTime);
    // Progress is scaled by the distance, so a longer change takes longer: 150 units at a
    // LerpSpeed of 300 take about half a second. The floor under delta prevents a division by zero
    // when a hidden fill already has its target width.
    for (float t = 0; t <= 1; t += Clock::DeltaTime() * LerpSpeed / std::max(delta, 1e-3f))
    {
        UpdateFill(start + (target - start) * std::clamp(ApplyEase(Ease::InOut, t), 0.0f, 1.0f));
        co_await NextFrame{};
    }
    // The last pass of the loop can stop short of 1, so the exact width is set here.
    UpdateFill(target);
    if (HeartsAnimator)
        HeartsAnimator->Play("Fly");
    co_await Seconds(FlyInTime);
}

void HeartsController::UpdateFill(float width)
{
    Fill->SetSize({width, Fill->Size().y});
    Fill->SetActive(width >= MinFillWidth);
    if (!HeartsContainer || !Manager)
        return;
    const int hearts = HeartsContainer->ChildCount();
    const int full = DateRules::FullHearts(width, GetNode().Size().x, hearts, lastMood, Manager->MaxMood);
    for (int i = 0; i < hearts; ++i)
    {
        Node& heart = HeartsContainer->Child(i);
        const Ref<Image> image = heart.Get<Image>();
        if (!image)
        {
            Log::Error("Heart container is missing image component!");
            continue;
        }
        // Read before the sprite is replaced, since UpdateFill runs on every frame of a resize and
        // a heart that was already full must not bump again. When full goes from 2 to 3, just the
        // heart at index 2 gets past the test below.
        const bool wasEmpty = !image->GetSprite() || !HeartFull || image->GetSprite()->Name() != HeartFull->Name();
        image->SetSprite(i < full ? HeartFull : HeartEmpty);
        if (!wasEmpty || i >= full)
            continue;
        if (const Ref<DateAnimator> animator = heart.Get<DateAnimator>())
            animator->Play("HeartBump");
        else
            Log::Error("Heart container is missing animator component!");
        if (HeartParticlesPrefab)
        {
            Node& burst = HeartParticlesPrefab.Instantiate(GetNode());
            burst.SetWorldPosition(heart.WorldPosition() + HeartParticlesPositionOffset);
            StartTask(RemoveLater(&burst));
        }
    }
}

AsyncTask HeartsController::RemoveLater(Ref<Node> node)
{
    co_await Seconds(ParticleSeconds);
    // The burst may have gone during the wait, so the reference is tested first.
    if (node)
        node->Destroy();
}

} // namespace heartwick
