#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Sprite.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A fault in a skeleton's files, worded for the artist who made them.
class SkeletonFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Names the rectangles of one or more pictures, so that many small parts can share a texture.
//
//     page revuv.png 1024 2048
//     head 0 0 420 480
//     torso 420 0 600 760
//
// A "page" line starts a picture, with its file name and its size in pixels; each line after it is a part, with its
// left and top edge and its width and height, from the top left corner. Blank lines and lines that start with "#"
// are skipped.
class TextureAtlas
{
public:
    struct Page
    {
        std::string File;
        Vec2 Size;
        SpritePtr Texture;
    };

    struct Region
    {
        std::string Name;
        std::size_t Page = 0;
        // In the page's pixels, y down.
        Rect Pixels;
    };

    // Throws a SkeletonFormatError naming the line.
    static TextureAtlas Parse(std::string_view text);

    const std::vector<Page>& Pages() const { return pages; }
    const Region* FindRegion(std::string_view name) const;
    // Gives page `index` its picture. The picture may be of another size; the parts are scaled with it.
    void SetTexture(std::size_t index, SpritePtr texture);

private:
    std::vector<Page> pages;
    std::vector<Region> regions;
};

} // namespace engine
