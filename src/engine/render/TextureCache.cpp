/*
 * Turns rasterized Cairo bitmaps into SDL textures and keeps them by key across frames. Get
 * rasterizes and uploads on a miss and stamps the entry with the frame counter. EndFrame evicts by
 * that stamp and then moves the counter on, so it belongs after the frame's last Get. pixelsHeld
 * is a running sum that has to change along with the map.
 */
#include "engine/render/TextureCache.h"

namespace engine
{

namespace
{

constexpr std::size_t MostTextures = 1500;

// Cairo multiplies colours by their alpha, and the renderer wants them plain. Returns whether all are opaque.
bool Unpremultiply(std::span<std::uint32_t> pixels)
{
    bool opaque = true;
    for (std::uint32_t& pixel : pixels)
    {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255)
            continue;
        opaque = false;
        if (alpha == 0)
            continue;
        // A 16.16 fixed-point reciprocal. With alpha 128 the factor is 130560, and a stored 64
        // becomes (64 * 130560 + 0x8000) >> 16 = 128. The largest product, 255 at alpha 1, still
        // fits in 32 bits.
        const std::uint32_t factor = (255 << 16) / alpha;
        const auto plain = [&](int shift) {
            return std::min(255U, ((pixel >> shift & 0xFF) * factor + 0x8000) >> 16) << shift;
        };
        pixel = alpha << 24 | plain(16) | plain(8) | plain(0);
    }
    return opaque;
}

double PixelCount(const Texture& texture)
{
    return static_cast<double>(texture.Area.Size().x) * texture.Area.Size().y;
}

void Upload(SDL_Renderer* renderer, const Bitmap& bitmap, Texture& texture)
{
    cairo_surface_t* surface = bitmap.Surface();
    // Cairo has to finish pending drawing before the pixels are touched directly. They are
    // rewritten in place, so the bitmap is not premultiplied afterwards.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    texture.Area = bitmap.Area();
    texture.Opaque = Unpremultiply({pixels, static_cast<std::size_t>(width * height)});
    texture.Handle.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    // The entry stays cached and counted without a handle, and is not tried again until it is
    // evicted or cleared.
    if (!texture.Handle)
        return;
    SDL_UpdateTexture(texture.Handle.get(), nullptr, pixels, cairo_image_surface_get_stride(surface));
    SDL_SetTextureScaleMode(texture.Handle.get(), SDL_ScaleModeLinear);
}

} // namespace

const Texture& TextureCache::Get(std::uint64_t key, const std::function<Bitmap()>& rasterize)
{
    const auto [entry, isNew] = textures.try_emplace(key);
    Texture& texture = entry->second;
    if (isNew)
    {
        texture.Key = key;
        Upload(renderer, rasterize(), texture);
        pixelsHeld += PixelCount(texture);
    }
    texture.LastUsed = frame;
    return texture;
}

void TextureCache::EndFrame(double budgetPixels)
{
    if (pixelsHeld > budgetPixels || textures.size() > MostTextures)
    {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> idle;
        for (const auto& [key, texture] : textures)
            if (texture.LastUsed != frame)
                idle.emplace_back(texture.LastUsed, key);
        std::ranges::sort(idle);

        // Well below the limits, so that this does not run every frame.
        constexpr double Headroom = 0.8;
        for (const auto& [lastUsed, key] : idle)
        {
            // Both conditions must hold, so eviction goes on until fewer than 1200 textures and
            // less than 80% of the budget remain, or the idle ones run out.
            if (pixelsHeld < budgetPixels * Headroom && static_cast<double>(textures.size()) < MostTextures * Headroom)
                break;
            pixelsHeld -= PixelCount(textures.at(key));
            textures.erase(key);
        }
    }
    ++frame;
}

void TextureCache::Clear()
{
    textures.clear();
    pixelsHeld = 0;
}

} // namespace engine
