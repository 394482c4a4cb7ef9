#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/AudioFile.h"

namespace heartwick
{

// The main scene's sound: effects on a small pool of sources, and one looping piece of music.
class Audio : public Component
{
public:
    // The scene's own, or null.
    static Ref<Audio> Current();
    using AudioFile = heartwick::AudioFile;

    // As a volume: whatever the settings say for effects.
    static constexpr float EffectsVolume = -1;

    std::vector<Ref<AudioSource>> Sources;
    Ref<AudioSource> Music;
    // Plays the volume slider's test sound.
    Ref<AudioSource> Effect;
    AudioClipPtr MusicLoop;
    AudioClipPtr MusicIntro;

    // A sound that finds every source busy is dropped.
    void PlayOnce(AudioFile file);
    void PlayOnce(const AudioClipPtr& clip, float volume = EffectsVolume);
    AudioClipPtr GetAudioClip(AudioFile audioFile) const;
    void PlayWithVolume(float volume);
    Ref<AudioSource> FindAvailableSource() const;

    // Applies the settings' volumes. Music at volume 0 pauses; with `forcePlay` audible music goes on.
    void SetVolume(bool forcePlay);
    // Loads and starts the music, unless it plays already or is muted.
    AsyncTask InitMusic();
    void PlayMusic(bool mainMusic);
    // Goes on from a pause, or starts the loaded music.
    void ResumeMusic();

    void Describe(Fields& fields) override;
    void OnApplicationFocus(bool focused) override { focus = focused; }

private:
    bool loadingMusic = false;
    bool focus = true;
};

} // namespace heartwick
