#pragma once

#include <string>
#include <string_view>

namespace heartwick
{

// Where a piece of music is found. The lead-in may be empty.
struct MusicTrack
{
    std::string Bundle;
    std::string Loop;
    std::string LeadIn;
};

// The main theme, unless the back-end's promotion text asks for a season's music.
MusicTrack MusicForPromotion(std::string_view promotion);

} // namespace heartwick
