#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/render/DamageTracker.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"
#include "engine/ui/Theme.h"

#include <SDL_image.h>
#include <glm/geometric.hpp>
#include <numbers>

namespace engine
{

namespace
{

// How many canvases' worth of pixels the texture cache may hold.
constexpr double CachedScreens = 8;

SDL_Color ToSdl(Color color)
{
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

SDL_Rect ToSdl(const Rect& rect)
{
    return {SaturateCast<short>(rect.Min.x), SaturateCast<short>(rect.Min.y), SaturateCast<short>(rect.Size().x),
            SaturateCast<short>(rect.Size().y)};
}

Affine Letterbox(Vec2 output)
{
    const float scale = std::min(output.x / CanvasWidth, output.y / CanvasHeight);
    const Vec2 half = Vec2{CanvasWidth, CanvasHeight} * scale / 2.0f;
    const Vec2 corner{std::round(output.x / 2 - half.x), std::round(output.y / 2 - half.y)};
    return {{scale, 0}, {0, -scale}, corner + half};
}

// A texture to draw on, as large as the largest use so far.
struct Sheet
{
    bool Reserve(SDL_Renderer* renderer, Vec2 size)
    {
        if (size.x <= Size.x && size.y <= Size.y)
            return Handle != nullptr;
        Size = {std::max(size.x, Size.x), std::max(size.y, Size.y)};
        Handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(Size.x), static_cast<int>(Size.y)));
        if (Handle)
            SDL_SetTextureBlendMode(Handle.get(), SDL_BLENDMODE_BLEND);
        return Handle != nullptr;
    }

    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Handle{nullptr, SDL_DestroyTexture};
    Vec2 Size{0, 0};
};

// The outline of what shows of a quad, as a fan around its first point.
std::vector<Vec2> Outline(const Quad& quad)
{
    const Rect& part = quad.Part;
    if (quad.Sweep >= 1)
        return {part.Min, {part.Max.x, part.Min.y}, part.Max, {part.Min.x, part.Max.y}};

    const auto onEdge = [&part](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        return part.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * part.Size() / 2.0f;
    };
    std::vector<Vec2> points{part.Center(), onEdge(0)};
    for (float corner = 0.125f; corner < quad.Sweep; corner += 0.25f)
        points.push_back(onEdge(corner));
    points.push_back(onEdge(quad.Sweep));
    return points;
}

// The software renderer maps a triangle's pixels to its texture in 32-bit sums that grow with the cube of its size,
// and past about 800 pixels they wrap, which streaks the picture. Triangles no wider or taller than this keep them in
// range for textures up to 32768 pixels wide.
constexpr float LongestTriangleSide = 128;
// Enough for a triangle some 500,000 pixels across; past that a picture of senseless size draws roughly, not forever.
constexpr int MostSplits = 12;

struct Corner
{
    // In the texture's pixels, and in the window's.
    Vec2 Point;
    Vec2 Place;
};

// `offset` moves the vertices from the window's pixels to those of the target.
void AddTriangle(std::vector<SDL_Vertex>& vertices, const Quad& quad, const std::array<Corner, 3>& corners,
                 SDL_Color colour, Vec2 offset, int splits = 0)
{
    const auto [left, right] = std::minmax({corners[0].Place.x, corners[1].Place.x, corners[2].Place.x});
    const auto [bottom, top] = std::minmax({corners[0].Place.y, corners[1].Place.y, corners[2].Place.y});
    // What lies outside the clip would draw nothing.
    if (!Rect{{left, bottom}, {right, top}}.Overlaps(quad.Clip))
        return;
    if (std::max(right - left, top - bottom) > LongestTriangleSide && splits < MostSplits)
    {
        const auto middle = [&](int a, int b) {
            return Corner{(corners[a].Point + corners[b].Point) / 2.0f, (corners[a].Place + corners[b].Place) / 2.0f};
        };
        const Corner ab = middle(0, 1), bc = middle(1, 2), ca = middle(2, 0);
        for (const std::array<Corner, 3>& part : {std::array{corners[0], ab, ca}, std::array{ab, corners[1], bc},
                                                  std::array{ca, bc, corners[2]}, std::array{ab, bc, ca}})
            AddTriangle(vertices, quad, part, colour, offset, splits + 1);
        return;
    }
    for (const Corner& corner : corners)
    {
        const Vec2 share = quad.Source ? (corner.Point - quad.Source->Area.Min) / quad.Source->Area.Size() : Vec2{0};
        const Vec2 place = corner.Place - offset;
        vertices.push_back({{place.x, place.y}, colour, {Clamp01(share.x), Clamp01(share.y)}});
    }
}

void DrawFan(SDL_Renderer* renderer, const Quad& quad, SDL_Texture* texture, SDL_Color colour, Vec2 offset = {0, 0})
{
    std::vector<Corner> outline;
    for (const Vec2 point : Outline(quad))
        outline.push_back({point, quad.ToWindow.Apply(point)});
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 2; i < outline.size(); ++i)
        AddTriangle(vertices, quad, {outline[0], outline[i - 1], outline[i]}, colour, offset);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// The software renderer blends a turned texture pixel by pixel in a slow general loop, but copies one fast; so the
// turned pixels are copied, alpha and all, onto a clear sheet, and the sheet is blended upright.
bool DrawFanOnSheet(SDL_Renderer* renderer, const Quad& quad, SDL_Texture* texture, Sheet& sheet)
{
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped)
        SDL_RenderGetClipRect(renderer, &clip);
    else
        SDL_GetRendererOutputSize(renderer, &clip.w, &clip.h);
    const Rect bounds = quad.Bounds().Intersection({{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}});
    const Vec2 size = bounds.Size();
    if (!(size.x > 0 && size.y > 0))
        return true;
    if (!sheet.Reserve(renderer, size))
        return false;
    const SDL_Rect part{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const SDL_Rect target{static_cast<int>(bounds.Min.x), static_cast<int>(bounds.Min.y), part.w, part.h};
    SDL_SetRenderTarget(renderer, sheet.Handle.get());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &part);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    DrawFan(renderer, quad, texture, {255, 255, 255, 255}, bounds.Min);
    // A change of target forgets the clip.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);

    const SDL_Color tint = ToSdl(quad.Tint);
    SDL_SetTextureColorMod(sheet.Handle.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sheet.Handle.get(), tint.a);
    SDL_RenderCopy(renderer, sheet.Handle.get(), &part, &target);
    return true;
}

// How far a quad is turned, clockwise in degrees, when it is only turned and scaled alike along both axes, not
// sheared, mirrored or cut to a fan.
std::optional<double> PlainTurn(const Quad& quad)
{
    constexpr float Tolerance = 1e-3f;
    const Vec2 x = quad.ToWindow.X, y = quad.ToWindow.Y;
    const float scale = glm::length(x);
    if (quad.Sweep < 1 || !(scale > 0) || std::abs(glm::length(y) - scale) > Tolerance * scale ||
        std::abs(glm::dot(x, y)) > Tolerance * scale * scale || x.x * y.y - x.y * y.x <= 0)
        return std::nullopt;
    return std::atan2(double{x.y}, double{x.x}) * 180 / std::numbers::pi;
}

// The software renderer turns a texture in one quick pass, faster than it fills triangles. It turns all that it is
// given, so it is given only the texture's pixels that can land inside the clip.
void DrawTurned(SDL_Renderer* renderer, const Quad& quad, const Rect& clip, SDL_Texture* texture, double degrees)
{
    const Rect reach = quad.ToWindow.Inverse().Bounds(clip);
    const Rect part = Rect{{std::floor(reach.Min.x) - 1, std::floor(reach.Min.y) - 1},
                           {std::ceil(reach.Max.x) + 1, std::ceil(reach.Max.y) + 1}}
                          .Intersection(quad.Part);
    if (part.IsEmpty())
        return;
    const Vec2 size = part.Size() * glm::length(quad.ToWindow.X);
    const Vec2 centre = quad.ToWindow.Apply(part.Center());
    const SDL_FRect target{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    const Vec2 corner = quad.Source->Area.Min;
    const SDL_Rect source = ToSdl(Rect{part.Min - corner, part.Max - corner});
    const SDL_Color tint = ToSdl(quad.Tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Smoothed, it would take longer than the triangles; picked at the nearest pixel, it looks as they do. The
    // renderer reads the mode when it runs the copy, so the copy is run before the mode goes back.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopyExF(renderer, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture, mode);
}

void DrawQuad(SDL_Renderer* renderer, const Quad& quad, const Rect& clip, Sheet* sheet)
{
    const SDL_Color tint = ToSdl(quad.Tint);
    SDL_Texture* texture = quad.Source ? quad.Source->Handle.get() : nullptr;
    const bool opaque = tint.a == 255 && (!texture || quad.Source->Opaque);
    const SDL_BlendMode blending = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, blending);
    else if (!quad.Source)
        SDL_SetRenderDrawBlendMode(renderer, blending);
    else
        return;

    if (!quad.IsUpright() || quad.Sweep < 1)
    {
        if (sheet && texture && blending == SDL_BLENDMODE_BLEND)
        {
            if (const std::optional<double> degrees = PlainTurn(quad))
                return DrawTurned(renderer, quad, clip, texture, *degrees);
            if (DrawFanOnSheet(renderer, quad, texture, *sheet))
                return;
        }
        return DrawFan(renderer, quad, texture, tint);
    }
    const SDL_Rect target = ToSdl(quad.Bounds());
    if (!texture)
    {
        SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }
    const Vec2 corner = quad.Source->Area.Min;
    const SDL_Rect source = ToSdl(Rect{quad.Part.Min - corner, quad.Part.Max - corner});
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopy(renderer, texture, &source, &target);
}

bool Covers(const Quad& quad, const Rect& area)
{
    return quad.Tint.A >= 1 && (!quad.Source || quad.Source->Opaque) && quad.IsUpright() && quad.Sweep >= 1 &&
           quad.Bounds().Intersection(quad.Clip).Intersection(area) == area;
}

void Repaint(SDL_Renderer* renderer, const std::vector<Quad>& quads, const Rect& area, Sheet* sheet)
{
    // Nothing below an opaque quad that covers the whole area can show.
    const auto cover = std::find_if(quads.rbegin(), quads.rend(), [&](const Quad& quad) { return Covers(quad, area); });
    if (cover == quads.rend())
    {
        const SDL_Rect whole = ToSdl(area);
        const SDL_Color background = ToSdl(Theme::FindColor("letterbox").value_or(Color::Black()));
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer, &whole);
    }
    for (auto quad = cover == quads.rend() ? quads.begin() : cover.base() - 1; quad != quads.end(); ++quad)
    {
        const Rect clip = quad->Clip.Intersection(area);
        if (!quad->Bounds().Overlaps(clip))
            continue;
        const SDL_Rect pixels = ToSdl(clip);
        SDL_RenderSetClipRect(renderer, &pixels);
        DrawQuad(renderer, *quad, clip, sheet);
    }
}

// OpenGL without a graphics card repaints the whole window on the processor, at many times the cost of our own way.
bool IsEmulatedOpenGl(SDL_Renderer* renderer)
{
    constexpr unsigned RendererName = 0x1F01;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(RendererName) : nullptr;
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

SDL_Renderer* CreateRenderer(SDL_Window* window)
{
    // The software renderer asked for by name would hand its picture to OpenGL, which shows nothing under some
    // virtual displays.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        driver && driver == std::string_view("software") && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // Elsewhere than on X11 the software renderer may need OpenGL to show its picture.
    if (!renderer || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || SDL_GetCurrentVideoDriver() != std::string_view("x11") ||
        !IsEmulatedOpenGl(renderer))
        return renderer;
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

struct Renderer::Backend
{
    Backend(SDL_Surface* surface, SDL_Renderer* created)
        : Surface(surface, SDL_FreeSurface), Handle(created, SDL_DestroyRenderer), Textures(created)
    {
        SDL_RendererInfo info;
        if (!created || SDL_GetRendererInfo(created, &info) != 0)
            throw std::runtime_error(fmt::format("Nothing can be drawn: {}", SDL_GetError()));
        KeepsPicture = info.flags & SDL_RENDERER_SOFTWARE;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Handle;
    TextureCache Textures;
    Sheet Turned;
    DamageTracker Damage;
    // Whether the last frame is still there to be painted over.
    bool KeepsPicture = false;
    bool Invalid = true;
};

Renderer::Renderer(SDL_Window* window) : backend(std::make_unique<Backend>(nullptr, CreateRenderer(window))) {}

Renderer::Renderer(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    backend = std::make_unique<Backend>(surface, SDL_CreateSoftwareRenderer(surface));
}

Renderer::~Renderer() = default;

bool Renderer::Draw()
{
    const Affine toWindow = Letterbox(OutputSize());
    Painter painter(backend->Textures, toWindow);
    WalkShowing(World::Instance().Top(), [&painter](const Node& node, const DrawState& state) {
        for (Visual* visual : node.Visuals())
            if (visual->IsEnabled())
                visual->Draw(painter, state);
        return state.Tint.A > 0;
    });
    if (painter.IsUnsettled())
        World::Instance().RequestRedraw();

    const std::vector<Quad> quads = painter.TakeQuads();
    std::vector<Rect> damage = backend->Damage.Compare(quads);
    if (std::exchange(backend->Invalid, false) || (!damage.empty() && !backend->KeepsPicture))
        damage = {{{0, 0}, OutputSize()}};
    for (const Rect& area : damage)
        Repaint(backend->Handle.get(), quads, area, backend->KeepsPicture ? &backend->Turned : nullptr);
    if (!damage.empty())
        SDL_RenderPresent(backend->Handle.get());

    const Vec2 canvas = toWindow.Bounds(CanvasRect()).Size();
    backend->Textures.EndFrame(CachedScreens * canvas.x * canvas.y);
    return !damage.empty();
}

bool Renderer::DrawIfRequested()
{
    return (World::Instance().TakeRedrawRequest() || backend->Invalid) && Draw();
}

void Renderer::Invalidate(bool texturesLost)
{
    backend->Invalid = true;
    if (texturesLost)
        backend->Textures.Clear();
}

void Renderer::SetVerticalSync(bool enabled)
{
    // The software renderer would fake it by sleeping, which the main loop does better.
    if (!backend->KeepsPicture)
        SDL_RenderSetVSync(backend->Handle.get(), enabled);
}

Vec2 Renderer::OutputSize() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(backend->Handle.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Renderer::PixelToWorld(Vec2 pixel) const
{
    return Letterbox(OutputSize()).Inverse().Apply(pixel);
}

bool Renderer::SavePng(const std::filesystem::path& file) const
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return backend->Surface && IMG_SavePNG(backend->Surface.get(), file.c_str()) == 0;
}

std::uint32_t Renderer::RgbAt(int x, int y) const
{
    const SDL_Surface& surface = *backend->Surface;
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xFFFFFF;
}

} // namespace engine
