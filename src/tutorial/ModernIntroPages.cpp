/*
 * Reads one page's data and places its figures, in functions that hold no state and that
 * ModernIntro calls while it loads and shows pages.
 */
#include "tutorial/ModernIntroPages.h"

#include "core/Prelude.h"

namespace heartwick::ModernIntroPages
{

std::optional<SpritePath> ParseSpritePath(std::string_view path)
{
    // For example, "a/b/c" gives the package "a/b" and the asset "c".
    const std::size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string_view::npos)
        return std::nullopt;
    return SpritePath{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

std::vector<std::string> Items(std::string_view data)
{
    return Split(data, ',');
}

// Pages count from 0. For a "Butler" event with x = 100, page 1 puts the figures at 20 and -60,
// while pages 2 and 3 give 140 and 40. A name that also contains "Festival" takes the festival
// shift, which is tested first.
int FigureX(std::string_view eventName, int x, int figure, int page, bool twoFigures)
{
    constexpr int FestivalShift = 75;
    constexpr int ButlerFirstPageStep = 80;
    constexpr int ButlerLeftShift = 60;
    constexpr int ButlerRightShift = 40;
    if (!twoFigures)
        return x;
    if (eventName.find("Festival") != std::string_view::npos)
        return x - FestivalShift;
    if (eventName.find("Butler") == std::string_view::npos)
        return x;
    if (page == 1)
        return x - ButlerFirstPageStep * (figure + 1);
    if (page == 2 || page == 3)
        return figure == 1 ? x - ButlerLeftShift : x + ButlerRightShift;
    return x;
}

} // namespace heartwick::ModernIntroPages
