#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine
{

// Scales every sound, from 0 to 1.
void SetMasterVolume(float volume);
float MasterVolume();

// Plays one clip at a time, and any number of one-shots beside it. Without a sound device it keeps time in silence.
class AudioSource final : public Component
{
public:
    AudioClipPtr Clip;
    bool Loop = false;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // Starts the clip from its beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Pause();
    // Goes on after a pause; does nothing otherwise.
    void Resume();
    void Stop();
    bool IsPlaying() const { return state == State::Waiting || state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1) const;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class State
    {
        Stopped,
        Waiting,
        Playing,
        Paused
    };

    void Begin();

    float volume = 1;
    State state = State::Stopped;
    // Of the delay while waiting, then of the clip.
    float secondsLeft = 0;
    int voice = 0;
};

} // namespace engine
