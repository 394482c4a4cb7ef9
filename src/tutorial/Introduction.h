#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;
class IntroProvider;

// What the introduction popup plays when the player meets a character.
class Introduction
{
public:
    virtual ~Introduction() = default;

    virtual Ref<Girl> GetGirl() const = 0;
    virtual Color BackgroundColor() const = 0;
    // Each frame, once the popup has faded in.
    virtual void Update(IntroProvider& provider) = 0;
    // Shows the next line.
    virtual void OnClick(IntroProvider& provider) = 0;
    // Loads the art. The album's picture stands in for the one of the same name.
    virtual AsyncTask Initialize(IntroProvider& provider, SpritePtr albumImage) = 0;
    virtual void Destroy(IntroProvider& provider) = 0;
};

} // namespace heartwick
