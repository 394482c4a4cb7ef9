#pragma once

#include "core/data/GirlName.h"
#include "presentation/sound/AudioFile.h"

#include <string_view>

// The sound that the romance screens make. Both do nothing outside the main scene.
namespace heartwick::RomanceSound
{

void Play(AudioFile effect);
// An empty clip name only fetches his voice package.
void Speak(GirlName speaker, std::string_view clip);
// Evens out speakers who are louder or softer than the rest, as their blocks in the main universe say.
float VoiceVolumeFactor(GirlName speaker, bool fullVoices);

} // namespace heartwick::RomanceSound
