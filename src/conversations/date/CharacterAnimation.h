#pragma once

#include "conversations/date/AnimationData.h"
#include "core/Prelude.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{

class DialogueManager;

// Moves a date's character as the script asks: pose, motion and expression, each on a track of its own.
class SpineAnimationHandler final : public Component
{
public:
    static constexpr int PoseTrack = 2;
    static constexpr int MotionTrack = 3;
    static constexpr int ExpressionTrack = 4;

    Ref<DialogueManager> Manager;

    void OnAnimationChange(const AnimationData::Info& info);
    void SetAnimationState(int track, const std::string& id, bool loop);

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<SkeletonGraphic> graphic;
};

// Makes a character blink now and then, with the eyes of the expression that he wears.
class SpineBlinkController final : public Component
{
public:
    static constexpr float BLINK_INTERVAL_MIN = 3.0f;
    static constexpr float BLINK_INTERVAL_MAX = 4.0f;
    static constexpr int EXPRESSION_TRACK = 4;

    struct AnimationMapEntry
    {
        std::string ExpressionName;
        std::string BlinkName;
    };

    int BlinkTrack = 5;
    float BlinkSpeed = 1;
    std::string BlinkAnimationPrefix;
    // Written "expression blink; expression blink".
    std::vector<AnimationMapEntry> AnimationMap;

    // Blinks now, if the expression on the expression track has a blink.
    void Blink();

    void Describe(Fields& fields) override;
    void Awake() override { graphic = Get<SkeletonGraphic>(); }
    void OnEnable() override;

private:
    AsyncTask BlinkNowAndThen();

    Ref<SkeletonGraphic> graphic;
};

void ReadField(std::string_view text, Node& node, SpineBlinkController::AnimationMapEntry& value);

} // namespace heartwick
