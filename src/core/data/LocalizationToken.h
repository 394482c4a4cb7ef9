#pragma once

#include <string>
#include <vector>

namespace heartwick
{

// One line of story or tutorial text, from the "Localizations" table.
struct LocalizationToken
{
    LocalizationToken() = default;
    explicit LocalizationToken(const std::vector<std::string>& row);

    std::string Id;
    std::string English;
    // Story introductions name the picture that goes with the line here.
    std::string Note;
    // The clip that stands in for the line's own when full voice-over is off.
    std::string AudioId;
};

} // namespace heartwick
