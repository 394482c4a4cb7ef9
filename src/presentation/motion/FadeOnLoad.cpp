/*
 * Raises the image's alpha for as long as it has a sprite, and clears both on hiding so that the
 * next picture starts from transparent.
 */
#include "presentation/motion/FadeOnLoad.h"

namespace heartwick
{

void FadeOnLoad::Start()
{
    Get<Image>()->SetColor(Color::White().WithAlpha(0));
}

void FadeOnLoad::OnEnable()
{
    if (const auto image = Get<Image>(); !image->GetSprite())
        image->SetAlpha(0);
}

void FadeOnLoad::Update()
{
    constexpr float FadeSeconds = 0.5f;

    // Each frame adds its share of half a second, so 0.1 seconds adds 0.2.
    if (const auto image = Get<Image>(); image->GetSprite())
        image->SetColor(Color::White().WithAlpha(Clamp01(image->Alpha() + Clock::DeltaTime() / FadeSeconds)));
}

void FadeOnLoad::OnDisable()
{
    // A running date keeps its picture while the player looks at another panel.
    const auto dateOverlay = Find("/Girls/Popups/Date Overlay");
    const auto image = Get<Image>();
    // An image that keeps its sprite here also keeps its alpha, and OnEnable then leaves it
    // visible.
    if (!image || (dateOverlay && dateOverlay->ActiveSelf()))
        return;
    image->SetSprite(nullptr);
    image->SetAlpha(0);
}

} // namespace heartwick
