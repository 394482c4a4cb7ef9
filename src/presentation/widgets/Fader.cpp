/*
 * Derives the black image and the master volume from one presence value, from 0 for black to 1 for
 * clear. Both fades step it by unscaled time, so a paused or slowed game clock doesn't hold them
 * up.
 */
#include "presentation/widgets/Fader.h"

#include <cmath>

namespace heartwick
{
namespace
{

constexpr float SilenceDecibels = -80;
constexpr float JukeboxVolume = 0.5f;

} // namespace

void Fader::Describe(Fields& fields)
{
    fields("Jukebox", Jukebox);
    fields("FadeImage", FadeImage);
}

AsyncTask Fader::FadeIn()
{
    Jukebox->SetVolume(0);
    Jukebox->Play();
    for (float t = 0; t < 1; t += Clock::UnscaledDeltaTime())
    {
        SetPresence(t);
        Jukebox->SetVolume(JukeboxVolume * t);
        co_await NextFrame{};
    }
    // The loop ends without showing its last value, so the exact end is set here.
    SetPresence(1);
    Jukebox->SetVolume(JukeboxVolume);
    FadeImage->GetNode().SetActive(false);
}

AsyncTask Fader::FadeOut()
{
    FadeImage->GetNode().SetActive(true);
    for (float t = 0; t < 1; t += Clock::UnscaledDeltaTime())
    {
        SetPresence(1 - t);
        co_await NextFrame{};
    }
    SetPresence(0);
}

// The master volume belongs to the process, and the next scene may have no fader to raise it.
void Fader::OnDestroy()
{
    SetMasterVolume(1);
}

void Fader::SetPresence(float presence)
{
    // Converts decibels to a linear factor: presence 0.5 gives -40 dB, or 0.01, and presence 0
    // gives 0.0001.
    SetMasterVolume(std::pow(10.0f, SilenceDecibels * (1 - presence) / 20));
    FadeImage->SetColor(Color::Black().WithAlpha(1 - presence));
}

} // namespace heartwick
