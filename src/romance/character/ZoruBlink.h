#pragma once

#include "core/Prelude.h"
#include "romance/models/GrowthStage.h"

namespace heartwick
{

// Sits on Zoru's row. Every minute or two, his list icon and his portrait show a second picture for about a second.
class ZoruBlink : public Component
{
public:
    // Fetches the pictures of a stage, unless they are here already.
    void RequestArt(GrowthStage stage);
    void Update() override;

private:
    // A picture and its other form.
    struct Toggle
    {
        // The wait between two blinks, in whole seconds from the first up to the second.
        int ShortestWait;
        int WaitLimit;
        SpritePtr Usual = {};
        SpritePtr Blinking = {};
        // The blink lasts from 0 to -1.
        float Timer = -2;

        bool IsLoaded() const { return Usual && Blinking; }
        void Step(Image& image);
    };

    static AsyncTask LoadPictures(std::string packageName, std::string pictureName, Toggle& toggle);
    AsyncTask LoadZoruToggleArt(GrowthStage stage);

    Toggle icon{40, 120};
    Toggle portrait{80, 160};
    GrowthStage portraitStage = GrowthStage::Animal;
};

} // namespace heartwick
