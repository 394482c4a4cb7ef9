/*
 * Shares a fixed pool of device channels among voices. Play finds a channel, decodes the clip on
 * first use and returns a new voice number; later calls look that number up and do nothing once it
 * has left the table. The table of channels is empty without a device, and its entries keep their
 * clips alive while they sound.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine
{

struct AudioClip::Decoded
{
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Chunk{nullptr, Mix_FreeChunk};
};

namespace
{

constexpr int ChannelCount = 32;
constexpr int SampleRate = 44100;
constexpr int BufferSamples = 2048;

struct Channel
{
    Mixer::Voice Voice = Mixer::NoVoice;
    AudioClipPtr Clip;
    bool Loops = false;
    bool Paused = false;
};

// Empty while there is no device.
std::vector<Channel> channels;
Mixer::Voice lastVoice = Mixer::NoVoice;
float masterVolume = 1;

int ToMixerVolume(float volume)
{
    // Rounds up so that a faint sound isn't silenced: 0.001 of 128 is 0.128, which becomes 1.
    return static_cast<int>(std::ceil(Clamp01(volume) * MIX_MAX_VOLUME));
}

// Negative when there is none. A loop is started only once, so it takes the place of the oldest one-shot.
int FindChannel(bool forLoop)
{
    const int free = Mix_GroupAvailable(-1);
    if (free >= 0 || !forLoop)
        return free;
    // One-shots sort before loops, and lower voice numbers, which are older, before higher ones.
    // If even the first is a loop, every channel holds one and none is given up.
    const auto oldest =
        std::ranges::min_element(channels, {}, [](const Channel& c) { return std::pair(c.Loops, c.Voice); });
    return oldest->Loops ? -1 : static_cast<int>(oldest - channels.begin());
}

std::optional<int> ChannelOf(Mixer::Voice voice)
{
    const auto found = std::ranges::find(channels, voice, &Channel::Voice);
    // Unused channels carry NoVoice too, so looking it up would otherwise find one of them.
    if (voice == Mixer::NoVoice || found == channels.end())
        return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

} // namespace

const AudioClip::Decoded& AudioClip::Decode() const
{
    // A failed decode is kept as well, with an empty chunk, so it is tried and logged only once.
    // The encoded bytes are released either way.
    if (!decoded)
    {
        decoded = std::make_shared<Decoded>();
        decoded->Chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
        if (!decoded->Chunk)
            Log::Error("The sound \"{}\" can't be played: {}", name, Mix_GetError());
        std::string().swap(wav);
    }
    return *decoded;
}

void SetMasterVolume(float volume)
{
    masterVolume = Clamp01(volume);
    Mix_MasterVolume(ToMixerVolume(masterVolume));
}

float MasterVolume()
{
    return masterVolume;
}

void Mixer::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0)
        return Log::Info("Playing without sound: {}", SDL_GetError());
    channels.resize(Mix_AllocateChannels(ChannelCount));
}

void Mixer::Close()
{
    if (channels.empty())
        return;
    // Playback ends before the table lets go of the clips, whose samples it may be reading.
    Mix_HaltChannel(-1);
    channels.clear();
    Mix_CloseAudio();
}

void Mixer::Suspend(bool suspended)
{
    // On release, a voice that was paused by itself stays paused.
    for (int i = 0; i < std::ssize(channels); ++i)
        suspended || channels[i].Paused ? Mix_Pause(i) : Mix_Resume(i);
}

Mixer::Voice Mixer::Play(const AudioClipPtr& clip, float volume, bool loop)
{
    if (!clip || channels.empty())
        return NoVoice;
    // Clears the channels that have finished, which lets go of their clips. A paused channel still
    // counts as playing and keeps its place.
    for (int i = 0; i < std::ssize(channels); ++i)
        if (!Mix_Playing(i))
            channels[i] = {};
    const int free = FindChannel(loop);
    Mix_Chunk* chunk = clip->Decode().Chunk.get();
    if (free < 0 || !chunk)
        return NoVoice;
    Mix_Volume(free, ToMixerVolume(volume));
    Mix_PlayChannel(free, chunk, loop ? -1 : 0);
    channels[free] = {++lastVoice, clip, loop};
    return lastVoice;
}

void Mixer::SetVolume(Voice voice, float volume)
{
    if (const auto channel = ChannelOf(voice))
        Mix_Volume(*channel, ToMixerVolume(volume));
}

void Mixer::SetPaused(Voice voice, bool paused)
{
    if (const auto channel = ChannelOf(voice))
    {
        channels[*channel].Paused = paused;
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }
}

void Mixer::Stop(Voice voice)
{
    if (const auto channel = ChannelOf(voice))
    {
        Mix_HaltChannel(*channel);
        channels[*channel] = {};
    }
}

} // namespace engine
