/*
 * Turns decibel levels set by name into linear volumes on the audio sources of three groups.
 * SetFloat finds the group through Group, remembers the level for GetFloat and passes the volume
 * on to the sources.
 */
#include "conversations/date/AudioMixer.h"

#include <cmath>

namespace heartwick
{

std::vector<Ref<AudioSource>>* AudioMixer::Group(std::string_view name)
{
    if (name == "SFXVolume")
        return &SfxSources;
    if (name == "MusicVolume")
        return &MusicSources;
    if (name == "VoiceoverVolume")
        return &VoiceSources;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels)
{
    std::vector<Ref<AudioSource>>* group = Group(name);
    if (!group)
        return false;
    // Only known names get here, so GetFloat returns nothing for an unknown name or a group not
    // yet set.
    levels[std::string(name)] = decibels;
    for (const Ref<AudioSource>& source : *group)
        if (source)
            source->SetVolume(DecibelsToLinear(decibels));
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const
{
    const auto found = levels.find(name);
    return found == levels.end() ? std::nullopt : std::optional(found->second);
}

// -80 dB and below is full silence; -20 dB gives 0.1.
float AudioMixer::DecibelsToLinear(float decibels)
{
    return decibels <= -80 ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioMixer::Describe(Fields& fields)
{
    fields("SfxSources", SfxSources);
    fields("MusicSources", MusicSources);
    fields("VoiceSources", VoiceSources);
}

} // namespace heartwick
