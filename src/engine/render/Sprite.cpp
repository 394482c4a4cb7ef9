#include "engine/render/Sprite.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine
{

namespace
{

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// The decoder lets other chunks stand before the header, where they could lie about the size.
constexpr std::string_view PngHeaderName = "IHDR";
constexpr std::size_t PngFirstChunkNameOffset = 12;
constexpr std::size_t PngWidthOffset = 16;
constexpr std::size_t PngHeightOffset = 20;
constexpr std::uint32_t LongestPngSide = 8192;

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, sizeof value))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::uint64_t NextId()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Sprite::Sprite(std::string spriteName, Source spriteSource, Vec2 naturalSize)
    : name(std::move(spriteName)), source(std::move(spriteSource)), size(naturalSize), id(NextId())
{
}

std::uint64_t Sprite::PixelsKey() const
{
    const auto* picture = std::get_if<Picture>(&source);
    if (!picture)
        return id;
    // Taken when first drawn, since hashing every picture of a package as it loads would slow the loading.
    if (pixelsKey == 0)
    {
        const Insets& border = picture->Border;
        const std::array<float, 4> sides{border.Left, border.Top, border.Right, border.Bottom};
        pixelsKey = std::hash<std::string_view>{}(picture->Png) * 0x9E3779B97F4A7C15 +
                    std::hash<std::string_view>{}({reinterpret_cast<const char*>(sides.data()), sizeof sides});
        // Apart from the ids, which count up from 1.
        pixelsKey |= std::uint64_t{1} << 63;
    }
    return pixelsKey;
}

SpritePtr Sprite::FromPng(std::string name, std::string png, Insets border)
{
    if (!png.starts_with(PngSignature) || png.size() < PngHeightOffset + sizeof(std::uint32_t) ||
        png.compare(PngFirstChunkNameOffset, PngHeaderName.size(), PngHeaderName) != 0)
        return nullptr;
    const std::uint32_t width = ReadBigEndian(png, PngWidthOffset);
    const std::uint32_t height = ReadBigEndian(png, PngHeightOffset);
    if (width == 0 || height == 0 || width > LongestPngSide || height > LongestPngSide)
        return nullptr;
    return std::make_shared<Sprite>(std::move(name), Picture{std::move(png), border}, Vec2(width, height));
}

} // namespace engine
