#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace engine
{

// Draws the scene, letterboxed, into a window or into memory. Without a graphics card it repaints only what changed.
class Renderer
{
public:
    explicit Renderer(SDL_Window* window);
    Renderer(int width, int height);
    ~Renderer();

    // Returns whether anything had to be drawn.
    bool Draw();
    // The same, but only when something in the scene asked for it.
    bool DrawIfRequested();
    // Has the next `Draw` paint everything; after the graphics card was reset, with new textures too.
    void Invalidate(bool texturesLost = false);
    void SetVerticalSync(bool enabled);
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec2 OutputSize() const;

    // These two read a picture in memory.
    bool SavePng(const std::filesystem::path& file) const;
    std::uint32_t RgbAt(int x, int y) const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
};

} // namespace engine
