/*
 * Searches the promotion text for a season's marker and returns that season's track; Halloween is
 * tested first, so it wins when both markers appear.
 */
#include "presentation/sound/MusicTrack.h"

#include "engine/base/Strings.h"

namespace heartwick
{

MusicTrack MusicForPromotion(std::string_view promotion)
{
    if (engine::Contains(promotion, "HalloweenMusic."))
        return {"music/halloween", "Halloween Loop", ""};
    if (engine::Contains(promotion, "XmasMusic."))
        return {"music/xmas", "Xmas Loop", ""};
    return {"music/main", "Main Loop", "Main Loop Intro"};
}

} // namespace heartwick
