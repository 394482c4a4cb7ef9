#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace heartwick
{

class DateAnimator;
class DialogueManager;

// The hearts bar, which fills with the date's mood: it flies in, fills or empties, and flies out again.
class HeartsController final : public Component
{
public:
    Ref<DialogueManager> Manager;
    // The fill's width at mood 1; below it the fill hides.
    float MinFillWidth = 40;
    // Width units a second.
    float LerpSpeed = 300;
    float FlyInTime = 0.4f;
    Vec2 HeartParticlesPositionOffset;
    Ref<Node> Fill;
    Ref<Node> HeartsContainer;
    SpritePtr HeartEmpty;
    SpritePtr HeartFull;
    AudioClipPtr MoodUp;
    AudioClipPtr MoodDown;
    Ref<AudioSource> Sound;
    Prefab HeartParticlesPrefab;
    Ref<DateAnimator> HeartsAnimator;

    void OnMoodChanged(int value);

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    AsyncTask Resize(float target);
    void UpdateFill(float width);
    AsyncTask RemoveLater(Ref<Node> node);

    TaskHandle resizeRoutine;
    int lastMood = 0;
};

} // namespace heartwick
