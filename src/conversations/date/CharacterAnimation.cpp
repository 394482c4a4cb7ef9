/*
 * Drives a character's skeleton on separate tracks, from the script and from a timer.
 * SpineAnimationHandler listens to the dialogue manager and turns each short id into a full
 * animation name by its track's prefix. SpineBlinkController reads back what plays on the
 * expression track, and looks up the matching blink in AnimationMap. The two share no members,
 * only the skeleton's state, so EXPRESSION_TRACK must stay equal to ExpressionTrack.
 */
#include "conversations/date/CharacterAnimation.h"

#include "conversations/date/DialogueManager.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{
namespace
{

constexpr std::string_view PosePrefix = "2-POSES/";
constexpr std::string_view MotionPrefix = "3-MOTION/";
constexpr std::string_view ExpressionPrefix = "4-EXPRESSION/";

} // namespace

// Reads one entry, such as "happy happy_blink". Anything but two words throws, with the text in
// the message.
void ReadField(std::string_view text, Node&, SpineBlinkController::AnimationMapEntry& value)
{
    const std::vector<std::string> words = Split(Trim(text), ' ');
    if (words.size() != 2 || words[0].empty() || words[1].empty())
        throw std::invalid_argument(fmt::format("\"{}\" is not an expression and its blink", text));
    value = {words[0], words[1]};
}

void SpineAnimationHandler::Describe(Fields& fields)
{
    fields("DialogueManager", Manager);
}

void SpineAnimationHandler::Awake()
{
    graphic = Get<SkeletonGraphic>();
    if (Manager)
        Manager->OnAnimationChange.AddListener(this, &SpineAnimationHandler::OnAnimationChange);
}

// A motion plays once, while an expression and a pose loop until they are replaced.
void SpineAnimationHandler::OnAnimationChange(const AnimationData::Info& info)
{
    if (info.Animation)
        SetAnimationState(MotionTrack, std::string(MotionPrefix) + *info.Animation, false);
    if (info.Expression)
        SetAnimationState(ExpressionTrack, std::string(ExpressionPrefix) + *info.Expression, true);
    if (info.Pose)
        SetAnimationState(PoseTrack, std::string(PosePrefix) + *info.Pose, true);
}

void SpineAnimationHandler::SetAnimationState(int track, const std::string& id, bool loop)
{
    // A motion blends into the pose, so that an arm does not jump.
    constexpr float MotionMix = 0.2f;
    if (graphic)
        if (AnimationState* state = graphic->State())
            state->SetAnimation(track, id, loop, track == MotionTrack || track == PoseTrack ? MotionMix : 0);
}

void SpineBlinkController::Describe(Fields& fields)
{
    fields("BlinkTrack", BlinkTrack);
    fields("BlinkSpeed", BlinkSpeed);
    fields("BlinkAnimationPrefix", BlinkAnimationPrefix);
    fields("AnimationMap", AnimationMap);
}

void SpineBlinkController::OnEnable()
{
    StartTask(BlinkNowAndThen());
}

AsyncTask SpineBlinkController::BlinkNowAndThen()
{
    while (IsEnabled())
    {
        co_await Seconds(Random::Range(BLINK_INTERVAL_MIN, BLINK_INTERVAL_MAX));
        Blink();
    }
}

void SpineBlinkController::Blink()
{
    // With no skeleton state, no expression playing or no entry for it, the blink is skipped.
    AnimationState* state = graphic ? graphic->State() : nullptr;
    const AnimationState::TrackEntry* expression = state ? state->GetCurrent(EXPRESSION_TRACK) : nullptr;
    if (!expression)
        return;
    // "4-EXPRESSION/happy" becomes "happy", the form used in AnimationMap. Without a slash, npos +
    // 1 wraps to 0 and the whole name stays.
    const std::string_view name = std::string_view(expression->Name).substr(expression->Name.rfind('/') + 1);
    const auto entry = std::ranges::find(AnimationMap, name, &AnimationMapEntry::ExpressionName);
    if (entry == AnimationMap.end())
        return;
    if (AnimationState::TrackEntry* blink =
            state->SetAnimation(BlinkTrack, BlinkAnimationPrefix + entry->BlinkName, false))
    {
        blink->TimeScale = BlinkSpeed;
        // The empty animation queued behind the blink frees the track, so that the expression's
        // own eyes show again.
        state->AddEmptyAnimation(BlinkTrack, 0, 0);
    }
}

} // namespace heartwick
