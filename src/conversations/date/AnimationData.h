#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{

// The date's table of character animations: a short id for the script, and what it plays on the skeleton's pose,
// motion and expression tracks.
class AnimationData
{
public:
    struct Info
    {
        std::string Id;
        // Each absent one leaves its track as it is.
        std::optional<std::string> Animation;
        std::optional<std::string> Expression;
        std::optional<std::string> Pose;
    };

    // A row a line, with cells between backticks: the id, a note, then the motion, the expression and the pose.
    // Throws std::invalid_argument "Malformed input CSV" for a short row or an id given twice.
    static AnimationData Parse(std::string_view source);

    std::optional<Info> TryGetInfo(std::string_view id) const;
    std::size_t Size() const { return rows.size(); }

private:
    std::map<std::string, Info, std::less<>> rows;
};

} // namespace heartwick
