#pragma once

#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <functional>
#include <unordered_map>

namespace engine
{

// A bitmap that the renderer holds.
struct Texture
{
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Handle{nullptr, SDL_DestroyTexture};
    std::uint64_t Key = 0;
    Rect Area;
    bool Opaque = false;
    std::uint64_t LastUsed = 0;
};

// Hashes plain values and texts into the key of a texture or a quad.
class KeyBuilder
{
public:
    template <class... Values>
    explicit KeyBuilder(const Values&... values)
    {
        (Add(values), ...);
    }

    std::uint64_t Key() const { return key; }

private:
    template <class T>
    void Add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void Add(const std::string& text) { AddBytes(text); }
    void AddBytes(std::string_view bytes) { key = key * 0x9E3779B97F4A7C15 + std::hash<std::string_view>{}(bytes); }

    std::uint64_t key = 0;
};

// Keeps what was drawn lately, so that a picture or a text is turned into pixels once.
class TextureCache
{
public:
    explicit TextureCache(SDL_Renderer* owner) : renderer(owner) {}

    // Valid for the rest of the frame.
    const Texture& Get(std::uint64_t key, const std::function<Bitmap()>& rasterize);
    // Drops the least recently used textures beyond a budget; those of this frame always stay.
    void EndFrame(double budgetPixels);
    void Clear();

private:
    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Texture> textures;
    double pixelsHeld = 0;
    std::uint64_t frame = 0;
};

} // namespace engine
