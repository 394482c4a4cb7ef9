#include "romance/RomanceSound.h"

#include "core/hub/GameState.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"

namespace heartwick::RomanceSound
{

void Play(AudioFile effect)
{
    if (GameState::currentState)
        GameState::GetAudio()->PlayOnce(effect);
}

void Speak(GirlName speaker, std::string_view clip)
{
    if (GameState::currentState)
        GameState::GetVoiceover()->SetVoiceover(Voiceover::BundleType::Boy, clip, speaker);
}

} // namespace heartwick::RomanceSound
