#pragma once

#include <array>
#include <string_view>

namespace heartwick
{

// The tags before a script line that the date acts on. A script may carry any other tag, which the date keeps and
// leaves alone; the content build refuses one in the scripts that we ship, reading its list from here, so a tag that
// the date learns to read is named here and nowhere else.
namespace LineTags
{

inline constexpr std::string_view Transition = "transition";
inline constexpr std::string_view Animation = "animation";
inline constexpr std::string_view Mood = "mood";
inline constexpr std::string_view Achievement = "achievement";
inline constexpr std::string_view Voiceover = "voiceover";

inline constexpr std::array All{Transition, Animation, Mood, Achievement, Voiceover};

} // namespace LineTags

} // namespace heartwick
