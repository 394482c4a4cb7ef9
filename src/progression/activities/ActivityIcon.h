#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The play or pause sign on a job's or hobby's row.
class ActivityIcon
{
public:
    // Shows the sign and leaves it standing.
    void Show(Image& icon, SpritePtr sprite);
    // Shows the sign, which then swells and fades away.
    void Flash(Image& icon, SpritePtr sprite);
    void Update();

private:
    Ref<Image> image;
    float iconFade = 0;
};

} // namespace heartwick
