/*
 * Passes effects and voice lines on to the sound players while a game state exists, and reads a
 * speaker's volume factor from his model.
 */
#include "romance/RomanceSound.h"

#include "core/hub/GameState.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "romance/models/BoyModel.h"

namespace heartwick::RomanceSound
{

void Play(AudioFile effect)
{
    if (GameState::currentState)
        Audio::Current()->PlayOnce(effect);
}

void Speak(GirlName speaker, std::string_view clip)
{
    if (GameState::currentState)
        Voiceover::Current()->SetVoiceover(Voiceover::BundleType::Boy, clip, speaker);
}

float VoiceVolumeFactor(GirlName speaker, bool fullVoices)
{
    const BoyModel* boy = MainUniverseModel(speaker);
    // A speaker without a model gets the default VoiceLevel.
    const VoiceLevel level = boy ? boy->Voice : VoiceLevel{};
    return fullVoices ? level.Full : level.Brief;
}

} // namespace heartwick::RomanceSound
