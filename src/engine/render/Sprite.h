#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace engine
{

// A PNG file. A border makes it nine-sliced: the corners keep their size.
struct Picture
{
    std::string Png;
    Insets Border;
};

// A rounded rectangle that fits any size.
struct Shape
{
    float Radius = 0;
    // The fill runs from one colour at the top to another at the bottom.
    Color Top, Bottom;
    Color Stroke = Color::Clear();
    float StrokeWidth = 0;
    // A band along the lower edge, which makes a button look raised.
    Color Lip = Color::Clear();
    float LipHeight = 0;
    // Drawn outside the rectangle.
    Color Shadow = Color::Clear();
    float ShadowBlur = 0;
    float ShadowDrop = 0;
};

// One white character of the icon font.
struct Glyph
{
    char32_t Code = 0;
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Something that an image can show. It is turned into pixels only when drawn, at the size that it has on screen.
class Sprite
{
public:
    using Source = std::variant<Picture, Shape, Glyph>;

    Sprite(std::string spriteName, Source spriteSource, Vec2 naturalSize);
    // Empty when the bytes are no PNG file of a sensible size.
    static SpritePtr FromPng(std::string name, std::string png, Insets border = {});

    const std::string& Name() const { return name; }
    Vec2 Size() const { return size; }
    const Source& GetSource() const { return source; }
    // Never reused, unlike an address.
    std::uint64_t Id() const { return id; }
    // Starts decoding a picture on another thread, for a drawing that is soon to come: the first drawing waits for it
    // in place of decoding. Nothing for other sprites, or for a picture that is being decoded already.
    void Prepare() const;
    // Whether a picture prepared for drawing is still being decoded, so that drawing it now would wait.
    bool IsDecoding() const;
    // Starts decoding at most `most` of these sprites' pictures, the largest first; the others are left as they are.
    static void PrepareLargest(std::vector<SpritePtr> sprites, std::size_t most);
    // The same for two pictures of the same file, so that a package loaded again finds its pixels already made.
    std::uint64_t PixelsKey() const;

private:
    std::string name;
    Source source;
    Vec2 size;
    std::uint64_t id;
    mutable std::uint64_t pixelsKey = 0;
};

} // namespace engine
