/*
 * Puts a sign on a row's image and, after a flash, fades it out over one second while it grows to
 * twice its size.
 */
#include "progression/activities/ActivityIcon.h"

namespace heartwick
{

void ActivityIcon::Show(Image& icon, SpritePtr sprite)
{
    image = icon;
    icon.SetSprite(std::move(sprite));
    icon.SetColor(Color::White());
    icon.GetNode().SetScale(1);
    iconFade = 0;
}

void ActivityIcon::Flash(Image& icon, SpritePtr sprite)
{
    Show(icon, std::move(sprite));
    // Has to follow Show, which zeroes the fade.
    iconFade = 1;
}

void ActivityIcon::Update()
{
    if (iconFade <= 0 || !image)
        return;
    iconFade = std::max(0.0f, iconFade - Clock::DeltaTime());
    image->SetAlpha(iconFade);
    image->GetNode().SetScale(2 - iconFade);
}

} // namespace heartwick
