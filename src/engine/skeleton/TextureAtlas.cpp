/*
 * Turns an atlas's text into pages and the parts that lie on them, line by line. A page line
 * becomes the current page, and the part lines after it are checked against its size and stored
 * with its index, so the order of the lines matters. Parsing leaves the pages without pictures,
 * which `SetTexture` fills in afterwards.
 */
#include "engine/skeleton/TextureAtlas.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace engine
{

namespace
{

std::vector<std::string> AtlasWords(std::string_view line)
{
    std::vector<std::string> words;
    for (const std::string& word : Split(line, ' '))
        if (!word.empty())
            words.push_back(word);
    return words;
}

// Gives nothing for a word that is no number, is negative or reaches 65536; a NaN fails the
// comparisons and is refused too.
std::optional<float> AtlasNumber(const std::string& word)
{
    const auto number = ParseNumber<float>(word);
    return number && *number >= 0 && *number < 65536 ? number : std::nullopt;
}

} // namespace

TextureAtlas TextureAtlas::Parse(std::string_view text)
{
    TextureAtlas atlas;
    int number = 0;
    for (const std::string& raw : Split(text, '\n'))
    {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string> words = AtlasWords(line);
        const bool isPage = words[0] == "page";
        std::vector<float> values;
        // Words that `AtlasNumber` refuses are left out, so that the counts below reveal them:
        // `head 0 0 x 480` has five words but three values, and throws.
        for (std::size_t i = isPage ? 2 : 1; i < words.size(); ++i)
            if (const auto value = AtlasNumber(words[i]))
                values.push_back(*value);
        if (isPage)
        {
            if (words.size() != 4 || values.size() != 2 || values[0] < 1 || values[1] < 1)
                throw SkeletonFormatError(
                    fmt::format("Line {} of the atlas: a page needs a file name, a width and a height", number));
            atlas.pages.push_back({words[1], {values[0], values[1]}, nullptr});
            continue;
        }
        if (words.size() != 5 || values.size() != 4)
            throw SkeletonFormatError(
                fmt::format("Line {} of the atlas: a part needs a name, left, top, width and height", number));
        if (atlas.pages.empty())
            throw SkeletonFormatError(fmt::format("Line {} of the atlas: a part before the first page", number));
        const Vec2 size = atlas.pages.back().Size;
        // `torso 420 0 600 760` spans 420 to 1020 across and 0 to 760 down, which fits a page of
        // 1024 by 2048.
        const Rect pixels{{values[0], values[1]}, {values[0] + values[2], values[1] + values[3]}};
        if (pixels.IsEmpty() || pixels.Max.x > size.x || pixels.Max.y > size.y)
            throw SkeletonFormatError(fmt::format("Line {} of the atlas: {} is not inside its page", number, words[0]));
        if (atlas.FindRegion(words[0]))
            throw SkeletonFormatError(fmt::format("Line {} of the atlas: {} is named twice", number, words[0]));
        atlas.regions.push_back({words[0], atlas.pages.size() - 1, pixels});
    }
    if (atlas.pages.empty())
        throw SkeletonFormatError("The atlas names no page");
    return atlas;
}

// The result points into this atlas and must not outlive it. `Parse` also uses this search to
// refuse a second part of the same name, even on another page.
const TextureAtlas::Region* TextureAtlas::FindRegion(std::string_view name) const
{
    const auto found = std::ranges::find(regions, name, &Region::Name);
    return found == regions.end() ? nullptr : &*found;
}

void TextureAtlas::SetTexture(std::size_t index, SpritePtr texture)
{
    if (index < pages.size())
        pages[index].Texture = std::move(texture);
}

} // namespace engine
