#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine
{

// Fills its node with a tinted sprite. Without one it draws nothing, unless it is solid or has a radius.
class Image final : public Graphic
{
public:
    // Where a partial fill starts. The radial one runs clockwise from the top.
    enum class Fill
    {
        Left,
        Right,
        Bottom,
        Top,
        Radial
    };

    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Slides the stripes of a striped image: from 0 to 1 they travel its width, and look the same again.
    void SetStripePhase(float phase) { Change(stripePhase, phase); }

    // Starts decoding the largest pictures that the images below these nodes will show once the nodes are active, for
    // a scene that is about to be shown.
    static void PrepareLargestPictures(const std::vector<Ref<Node>>& tops, std::size_t most);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    SpritePtr ShownSprite() const;

    SpritePtr sprite;
    bool solid = false;
    float radius = 0;
    bool keepAspect = false;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    int stripes = 0;
    float stripePhase = 0;
    float lastScale = 0;
};

} // namespace engine
