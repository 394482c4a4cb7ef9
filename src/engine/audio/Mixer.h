#pragma once

#include "engine/audio/AudioClip.h"

// The sound device and its pool of channels. Until it is open, every call is silent.
namespace engine::Mixer
{

// One playing of a clip; never reused, so a stale one is harmless.
using Voice = int;
inline constexpr Voice NoVoice = 0;

void Open();
void Close();
// Holds and releases everything that plays, while the window is minimised.
void Suspend(bool suspended);

Voice Play(const AudioClipPtr& clip, float volume, bool loop);
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);

} // namespace engine::Mixer
