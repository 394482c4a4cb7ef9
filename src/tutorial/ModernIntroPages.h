#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a page of a parallel event's story introduction reads its data: "speaker, background, figure, x, figure, x".
namespace heartwick::ModernIntroPages
{

struct SpritePath
{
    std::string Package;
    std::string Asset;
};

// Split at the last "/"; a path without one shows nothing.
std::optional<SpritePath> ParseSpritePath(std::string_view path);

// The page's items, empty ones kept.
std::vector<std::string> Items(std::string_view data);

// The x at which figure `figure` (0 or 1) stands, as the event's name shifts it when two share page `page`.
int FigureX(std::string_view eventName, int x, int figure, int page, bool twoFigures);

} // namespace heartwick::ModernIntroPages
