/*
 * Decodes WAV bytes once to check and measure them, then drops the samples and keeps only the
 * encoded bytes in the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

namespace engine
{

AudioClip::AudioClip(std::string clipName, std::string wavBytes, float seconds)
    : name(std::move(clipName)), wav(std::move(wavBytes)), length(seconds)
{
}

AudioClipPtr AudioClip::FromWav(std::string name, std::string wav)
{
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (wav.empty() ||
        !SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &samples, &bytes))
        return nullptr;
    SDL_FreeWAV(samples);
    // 16-bit stereo at 44100 Hz takes 176400 bytes a second, so 352800 bytes last 2 seconds.
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    return std::make_shared<AudioClip>(std::move(name), std::move(wav), static_cast<float>(bytes / bytesPerSecond));
}

} // namespace engine
