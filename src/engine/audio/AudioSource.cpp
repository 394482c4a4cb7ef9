/*
 * Keeps its own state and countdown, and tells the mixer only what should sound. PlayDelayed
 * waits, Begin hands the clip over, and Update counts down first the delay and then the clip in
 * unscaled time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine
{

void AudioSource::Describe(Fields& fields)
{
    fields("clip", Clip);
    fields("volume", volume);
    fields("loop", Loop);
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    Mixer::SetVolume(voice, volume);
}

void AudioSource::PlayDelayed(float seconds)
{
    Stop();
    if (!Clip || !GetNode().ActiveInHierarchy())
        return;
    state = State::Waiting;
    secondsLeft = seconds;
    if (seconds <= 0)
        Begin();
}

void AudioSource::Begin()
{
    state = Clip ? State::Playing : State::Stopped;
    secondsLeft = Clip ? Clip->Length() : 0;
    voice = Mixer::Play(Clip, volume, Loop);
}

// Pausing during the delay starts the clip and holds it at once, so the rest of the delay is lost.
void AudioSource::Pause()
{
    if (state == State::Waiting)
        Begin();
    if (state != State::Playing)
        return;
    state = State::Paused;
    Mixer::SetPaused(voice, true);
}

void AudioSource::Resume()
{
    if (state != State::Paused)
        return;
    state = State::Playing;
    Mixer::SetPaused(voice, false);
}

void AudioSource::Stop()
{
    state = State::Stopped;
    Mixer::Stop(std::exchange(voice, Mixer::NoVoice));
}

// The voice isn't kept, so Stop and Pause leave one-shots alone.
void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) const
{
    Mixer::Play(clip, volume * volumeScale, false);
}

void AudioSource::Update()
{
    // Time is taken off only while waiting or playing, so a pause keeps what is left.
    if (!IsPlaying() || (secondsLeft -= Clock::UnscaledDeltaTime()) > 0)
        return;
    if (state == State::Waiting)
        Begin();
    else if (!Loop)
        state = State::Stopped;
}

} // namespace engine
