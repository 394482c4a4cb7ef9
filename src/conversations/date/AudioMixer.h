#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace heartwick
{

// The date scene's three volume groups, set in decibels by name: "SFXVolume", "MusicVolume", "VoiceoverVolume".
// Each source of a group plays at the group's volume.
class AudioMixer final : public Component
{
public:
    std::vector<Ref<AudioSource>> SfxSources;
    std::vector<Ref<AudioSource>> MusicSources;
    std::vector<Ref<AudioSource>> VoiceSources;

    // Returns false for a name that the mixer does not have.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    static float DecibelsToLinear(float decibels);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<AudioSource>>* Group(std::string_view name);

    std::map<std::string, float, std::less<>> levels;
};

} // namespace heartwick
