/*
 * Fills the mixer's channels with a silent clip and checks that one more voice still starts when
 * Play's last argument is true.
 */
#include "engine/audio/Mixer.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Four seconds of silence: mono, 8 bits, 8192 samples a second.
AudioClipPtr SilentClip()
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    return AudioClip::FromWav("silence", "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0"s +
                                             "data\0\x80\0\0"s + std::string(0x8000, '\x80'));
}

TEST(MixerTest, MusicStartsThoughEffectsHoldEveryChannel)
{
    // Must be set before Open, so that SDL needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open();
    const AudioClipPtr clip = SilentClip();
    // Proves that playing works, so the refusal that ends the loop means full channels.
    ASSERT_NE(Mixer::Play(clip, 1, false), Mixer::NoVoice);
    while (Mixer::Play(clip, 1, false) != Mixer::NoVoice)
    {
    }
    EXPECT_NE(Mixer::Play(clip, 1, true), Mixer::NoVoice);
    Mixer::Close();
}

} // namespace
} // namespace heartwick
