#include "romance/models/GirlName.h"

#include <array>

namespace heartwick
{

std::string_view EnumName(GirlName name)
{
    static constexpr std::array<std::string_view, GirlNameCount> names{
        "Dado",     "Revuv", "Zodav", "Zor",     "Rudi", "Vazuzi", "Viriro",   "Zuziruv",     "Zivavod", "Zuv",
        "Diduvive", "Scale", "Ruvo",  "Zoru",    "Rur",  "Vudevo", "Seth",     "Vezuz",       "Rizev",   "Zud",
        "Zedo",     "Fuyu",  "Ace",   "Rirezed", "Mac",  "Albert", "Dodadere", "Virevidozure"};
    const auto position = static_cast<std::size_t>(name);
    return position < names.size() ? names[position] : "Unknown";
}

} // namespace heartwick
