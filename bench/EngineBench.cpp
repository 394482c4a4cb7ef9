/*
 * Measures the engine without the game: layout, redrawing, idle frames and the reading of
 * skeletons. The first three work on the crowd that BuildCrowd makes, a grid of 300 showing nodes
 * beside nine hidden panels of the same size. The redraw is divided by the time plain SDL2 takes
 * for a like grid of quads, so its result is a ratio. The skeleton budgets feed generated JSON
 * straight to the parser.
 */
#include "Budget.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/Headless.h"

#include <SDL.h>

namespace heartwick
{
namespace
{

constexpr int Columns = 15;
constexpr int Showing = 300;
constexpr int HiddenPanels = 9;
constexpr int Side = 64;
// From one cell's start to the next, so the gap is 70 - 64 = 6. Fifteen columns take 1,050 units.
constexpr int Pitch = 70;

// Ten panels of 300 nodes, one of them showing.
Node& BuildCrowd(Headless& engine)
{
    std::string cells;
    for (int i = 0; i < Showing; ++i)
        cells += R"(<Node><Image radius="16" color="#f2688c"/><Button/></Node>)";
    std::string panels;
    // Runs to HiddenPanels inclusive, which makes ten panels; the first alone is active.
    for (int i = 0; i <= HiddenPanels; ++i)
        panels += fmt::format(
            R"(<Node anchor="stretch" active="{}"><GridGroup cell="{}" spacing="{}" columns="{}"/>{}</Node>)", i == 0,
            Side, Pitch - Side, Columns, cells);
    Node& root = engine.Build(fmt::format(R"(<Node anchor="stretch">{}</Node>)", panels));
    // Lays the crowd out once, so that the first layout is not part of a measurement.
    engine.Frame();
    return root.Child(0);
}

double PlainRedrawMilliseconds()
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Side / 2, Side / 2);
    // A cell at half size is 32 x 32, or 64 * 64 / 4 = 1,024 pixels, in the colour of the crowd's
    // images at full opacity.
    const std::vector<std::uint32_t> pixels(Side * Side / 4, 0xFFF2688C);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), Side / 2 * sizeof pixels[0]);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const double milliseconds = MillisecondsPerCall([&] {
        SDL_RenderClear(renderer);
        for (int i = 0; i < Showing; ++i)
        {
            // Evaluated from left to right: cell 17 is in column 2 of row 1, so x = 2 * 70 / 2 =
            // 70 and y = 35.
            const SDL_Rect place{i % Columns * Pitch / 2, i / Columns * Pitch / 2, Side / 2, Side / 2};
            SDL_RenderCopy(renderer, texture, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
    });
    // Destroys the texture along with it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return milliseconds;
}

const Budget update{"engine: update and layout, 3,000 nodes with 300 showing", 0.2, "ms", [] {
                        Headless engine;
                        Node& panel = BuildCrowd(engine);
                        return MillisecondsPerCall([&] {
                            // Asks for the layout anew before the frame; a frame after which
                            // nothing changed would have little to do.
                            panel.InvalidateLayout();
                            engine.Frame();
                        });
                    }};

const Budget redraw{"engine: a full redraw, against the same quads in plain SDL2", 1.5, "times", [] {
                        Headless engine;
                        BuildCrowd(engine);
                        Renderer renderer(540, 960);
                        const double ours = MillisecondsPerCall([&] {
                            renderer.Invalidate();
                            renderer.Draw();
                        });
                        return ours / PlainRedrawMilliseconds();
                    }};

const Budget still{"engine: frames drawn out of 100 in which nothing changed", 0, "frames", [] {
                       Headless engine;
                       BuildCrowd(engine);
                       Renderer renderer(540, 960);
                       // Draws the picture that is still due after building, so that it does not
                       // count among the hundred.
                       renderer.DrawIfRequested();
                       double drawn = 0;
                       for (int frame = 0; frame < 100; ++frame)
                       {
                           engine.Frame();
                           // Adds 1 for a frame that was drawn and 0 for one that was not. The
                           // limit is 0, so a single needless redraw breaks it.
                           drawn += renderer.DrawIfRequested();
                       }
                       return drawn;
                   }};

// A chain of bones, each the child of the one before, with a slot on each of the first `slots`.
std::string SkeletonChain(std::size_t bones, std::size_t slots)
{
    // The first bone has no parent. With 3 bones and 1 slot, bone1 hangs on bone0, bone2 on bone1,
    // and slot0 sits on bone0. There must be no more slots than bones, or a slot would name a bone
    // that does not exist.
    std::string json = R"({"bones": [{"name": "bone0"})";
    for (std::size_t i = 1; i < bones; ++i)
        json += fmt::format(R"(, {{"name": "bone{}", "parent": "bone{}", "x": 1, "y": 2}})", i, i - 1);
    json += R"(], "slots": [)";
    for (std::size_t i = 0; i < slots; ++i)
        json += fmt::format(R"({}{{"name": "slot{}", "bone": "bone{}"}})", i ? ", " : "", i, i);
    return json + "]}";
}

double SkeletonReadMilliseconds(const std::string& json)
{
    // A page without regions is enough, since the slots have no attachments.
    const auto atlas = std::make_shared<TextureAtlas>(TextureAtlas::Parse("page chain.png 4 4\n"));
    return MillisecondsPerCall([&] {
        // A refusal is a result to be timed like a successful read, so it ends the call quietly;
        // other exceptions go through.
        try
        {
            SkeletonData::Parse(json, atlas);
        }
        catch (const SkeletonFormatError&)
        {
        }
    });
}

const Budget skeletonAtLimit{
    "engine: a skeleton read, a chain of as many bones and slots as it may have", 20, "ms",
    [] { return SkeletonReadMilliseconds(SkeletonChain(SkeletonData::MaxBones, SkeletonData::MaxSlots)); }};

const Budget skeletonRefused{"engine: a skeleton of 50,000 bones in a chain, refused", 100, "ms",
                             [] { return SkeletonReadMilliseconds(SkeletonChain(50'000, 1)); }};

} // namespace
} // namespace heartwick
