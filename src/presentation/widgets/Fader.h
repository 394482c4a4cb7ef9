#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace heartwick
{

// Fades the screen from and to black, and all sound with it, in a second of real time. It starts black and silent.
class Fader : public Component
{
public:
    Ref<AudioSource> Jukebox;
    Ref<Image> FadeImage;

    AsyncTask FadeIn();
    AsyncTask FadeOut();

    void Describe(Fields& fields) override;
    void Awake() override { SetPresence(0); }
    void OnDestroy() override;

private:
    void SetPresence(float presence);
};

} // namespace heartwick
