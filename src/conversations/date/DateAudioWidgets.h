#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PointerHandler.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{

class AudioManager;

// The interface's click and hover sounds, given to every button of the scene.
class UISounds final : public Component
{
public:
    AudioClipPtr ClickSound;
    AudioClipPtr HoverSound;

    void PlayClick() const;
    void PlayHover() const;
    const Ref<AudioSource>& Source() const { return source; }

    void Describe(Fields& fields) override;
    void Awake() override { source = Get<AudioSource>(); }
    void Start() override;

private:
    Ref<AudioSource> source;
};

// What UISounds puts on a button.
class PointerSounds final : public Component, public PointerHandler
{
public:
    Ref<UISounds> Sounds;

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
};

// Plays sounds that the scene's animations and widgets ask for by number, through the interface's source.
class EventAudioTrigger final : public Component
{
public:
    std::vector<AudioClipPtr> Clips;
    std::vector<float> Volumes;

    void PlayClip(int index) const;

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<AudioSource> audioSource;
};

// Plays one clip of the date's voice package on its own source once the package is loaded: the music, for one.
class AudioClipFetch final : public Component
{
public:
    std::string ClipId;
    Ref<AudioManager> Manager;

    void Describe(Fields& fields) override;
    void Start() override;
};

// Shows a character's talking mouth while his voice line plays.
class SalsaMouthHide final : public Component
{
public:
    std::string CharacterName;
    Ref<SkeletonGraphic> Skeleton;
    std::string MouthSlot;
    Ref<AudioManager> Manager;

    void OnTalkStart(const std::string& character);
    void OnTalkEnd(const std::string& character);

    void Describe(Fields& fields) override;
    void Awake() override;
};

} // namespace heartwick
