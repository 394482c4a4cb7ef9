#pragma once

#include <memory>
#include <string>

namespace engine
{

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A WAV file, which is decoded when it is first heard.
class AudioClip
{
public:
    // The mixer's own form of the sound.
    struct Decoded;

    AudioClip(std::string clipName, std::string wavBytes, float seconds);
    // Empty when the bytes are no WAV file.
    static AudioClipPtr FromWav(std::string name, std::string wav);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    const Decoded& Decode() const;

private:
    std::string name;
    mutable std::string wav;
    float length;
    mutable std::shared_ptr<Decoded> decoded;
};

} // namespace engine
