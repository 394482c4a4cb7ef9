/*
 * Connects interface events and voice lines to sounds and to a character's mouth. UISounds puts a
 * PointerSounds on the scene's buttons, which calls back into it for clicks and hovers, and
 * EventAudioTrigger borrows its audio source. AudioClipFetch and SalsaMouthHide depend on
 * AudioManager instead, one for a loaded clip and the other for the talk events.
 */
#include "conversations/date/DateAudioWidgets.h"

#include "conversations/date/AudioManager.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "presentation/widgets/ButtonFeedback.h"

namespace heartwick
{
namespace
{

// Hovering plays at a quarter of the click's volume.
constexpr float HoverVolume = 0.25f;

} // namespace

void UISounds::Describe(Fields& fields)
{
    fields("ClickSound", ClickSound);
    fields("HoverSound", HoverSound);
}

// A button that sounds by itself already is left to it, so that one tap is not heard twice.
void UISounds::Start()
{
    // Runs once, so a button added to the scene later gets no sounds from here.
    for (const Ref<Button>& button : Scene::FindAll<Button>(true))
        if (Node& node = button->GetNode(); !node.Get<PointerSounds>() && !node.Get<ButtonAudio>())
            node.Add<PointerSounds>().Sounds = this;
}

void UISounds::PlayClick() const
{
    if (source)
        source->PlayOneShot(ClickSound, 1);
}

void UISounds::PlayHover() const
{
    if (source)
        source->PlayOneShot(HoverSound, HoverVolume);
}

void PointerSounds::OnPointerClick(const PointerEvent&)
{
    if (Sounds)
        Sounds->PlayClick();
}

void PointerSounds::OnPointerEnter(const PointerEvent&)
{
    if (Sounds)
        Sounds->PlayHover();
}

void EventAudioTrigger::Describe(Fields& fields)
{
    fields("Clips", Clips);
    fields("Volumes", Volumes);
}

void EventAudioTrigger::Awake()
{
    // The source is copied once, so UISounds must have fetched its own by then; a null one makes
    // PlayClip silent.
    if (const Ref<UISounds> sounds = Scene::FindFirst<UISounds>(true))
        audioSource = sounds->Source();
    else
        Log::Error("[EventAudioTrigger] Could not find UISounds!");
}

// The index comes from scene data, so it is checked before the cast to an unsigned type. With
// three clips, 0 to 2 are valid.
void EventAudioTrigger::PlayClip(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Clips.size())
    {
        Log::Error("[EventAudioTrigger] Invalid clip index {}, must be in the range [0, {})", index, Clips.size());
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // Volumes may be shorter than Clips; a clip without a volume plays at 1.
    if (audioSource)
        audioSource->PlayOneShot(Clips[at], at < Volumes.size() ? Volumes[at] : 1);
}

void AudioClipFetch::Describe(Fields& fields)
{
    fields("ClipId", ClipId);
    fields("AudioManager", Manager);
}

void AudioClipFetch::Start()
{
    if (!Manager)
        return;
    // The answer may come now or after the load, so the audio source is looked up inside the
    // callback. A missing clip leaves the source as it was.
    Manager->RequestClip(ClipId, {this, [this](AudioClipPtr clip, bool found) {
                                      const Ref<AudioSource> source = Get<AudioSource>();
                                      if (!found || !source)
                                          return;
                                      source->Clip = std::move(clip);
                                      source->Play();
                                  }});
}

void SalsaMouthHide::Describe(Fields& fields)
{
    fields("CharacterName", CharacterName);
    fields("Skeleton", Skeleton);
    fields("MouthSlot", MouthSlot);
    fields("AudioManager", Manager);
}

// The mouth starts hidden, since no end event comes before the first line.
void SalsaMouthHide::Awake()
{
    if (Skeleton)
        Skeleton->SetSlotHidden(MouthSlot, true);
    if (!Manager)
        return;
    Manager->OnTalkStart.AddListener(this, &SalsaMouthHide::OnTalkStart);
    Manager->OnTalkEnd.AddListener(this, &SalsaMouthHide::OnTalkEnd);
}

// The events carry the name of whoever speaks, so each component reacts only to its own
// CharacterName. Hiding a hidden mouth again does no harm, which matters because the end event can
// repeat.
void SalsaMouthHide::OnTalkStart(const std::string& character)
{
    if (character == CharacterName && Skeleton)
        Skeleton->SetSlotHidden(MouthSlot, false);
}

void SalsaMouthHide::OnTalkEnd(const std::string& character)
{
    if (character == CharacterName && Skeleton)
        Skeleton->SetSlotHidden(MouthSlot, true);
}

} // namespace heartwick
