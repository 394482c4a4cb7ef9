// Revuv's date: its frames with two skeletons moving, the way in and out, and what ten dates leave behind.

#include "Budget.h"
#include "app/Game.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/storage/Package.h"
#include "support/Headless.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

namespace heartwick
{
namespace
{

namespace fs = std::filesystem;

constexpr std::string_view EnterDate = "include dates/enter.inc\n";
// Half of the 1080 x 1920 canvas in both directions; the factor 0.5 in PlainSkeletonMilliseconds
// relies on it.
constexpr int Width = 540, Height = 960;
constexpr double DateFrameSeconds = 1.0 / 60;

// The setting's package, as the content build shipped it.
PackagePtr PoolPackage()
{
    // Matches by the start of the name, so whatever follows date_pool_ may change with a new
    // content build. Directory order is unspecified, so the folder should hold one such package.
    for (const auto& entry : fs::directory_iterator(FindFolders().Content / "shipped/Android/revuv"))
        if (entry.path().filename().string().starts_with("date_pool_"))
            return Package::Open(entry.path());
    throw std::runtime_error("The content has no revuv/date_pool");
}

// Expects three entries that share the name: the atlas text, the picture and the skeleton's JSON.
SkeletonDataPtr LoadSkeleton(const Package& package, const std::string& name)
{
    auto atlas = std::make_shared<TextureAtlas>(TextureAtlas::Parse(*package.LoadText(name + "_atlas.txt")));
    // Just page 0 gets a picture, so the atlas has to fit on one page. PlainSkeletonMilliseconds
    // relies on the same, with one texture for a skeleton.
    atlas->SetTexture(0, package.LoadSprite(name + ".png"));
    return SkeletonData::Parse(*package.LoadText(name + ".json"), std::move(atlas));
}

// The date's two skeletons where the scene puts them, and nothing else.
struct TwoSkeletons
{
    TwoSkeletons()
    {
        const PackagePtr package = PoolPackage();
        Node& root = engine.Build(R"(<Node anchor="stretch">
            <Node name="Backdrop" size="1080 1920"><SkeletonGraphic StartingAnimation="0-SCENE/idle"/></Node>
            <Node name="Revuv" anchor="bottom" pivot="0.5 0" pos="0 250" size="800 1000" scale="1.3">
              <SkeletonGraphic StartingAnimation="0-IDLE/breathe"/></Node></Node>)");
        Backdrop = root.At("Backdrop").Get<SkeletonGraphic>();
        Figure = root.At("Revuv").Get<SkeletonGraphic>();
        // The order matters: the data goes in first, Initialize builds on it, and the State used
        // below comes last.
        Backdrop->SetSkeletonData(LoadSkeleton(*package, "setting"));
        Figure->SetSkeletonData(LoadSkeleton(*package, "revuv_date"));
        Backdrop->Initialize();
        Figure->Initialize();
        // Expression and pose go on tracks 4 and 2, beside the starting animation, so that several
        // animations are mixed in a frame, as on the real date.
        Figure->State()->SetAnimation(4, "4-EXPRESSION/happy", true);
        Figure->State()->SetAnimation(2, "2-POSES/wave", true);
        engine.Frame();
    }

    // Declared before the two references, so it is built first and destroyed last, after they have
    // let go of their graphics.
    Headless engine;
    Ref<SkeletonGraphic> Backdrop;
    Ref<SkeletonGraphic> Figure;
};

// From a part's page pixels to the canvas, as the graphic draws it, for the plain side.
Affine PartToCanvas(const Affine& node, const Skeleton& skeleton, std::size_t slot, const Rect& pixels)
{
    const AttachmentData& attachment = *skeleton.Slots()[slot].Attachment;
    // Canvas units for one page pixel: a part 200 wide cut from 100 pixels gives 2.
    const Vec2 perPixel = Vec2{attachment.Width, attachment.Height} / pixels.Size();
    // Puts the part's centre at the origin and turns y upwards, since page pixels count downwards.
    // With a width of 200 and pixels from 10 to 110, x = 10 becomes 20 - 100 - 20 = -100, and x =
    // 110 becomes 100.
    const Affine centred{
        {perPixel.x, 0},
        {0, -perPixel.y},
        {-attachment.Width / 2 - pixels.Min.x * perPixel.x, attachment.Height / 2 + pixels.Min.y * perPixel.y}};
    // The slot's description holds the index of its bone, and the live skeleton keeps its bones in
    // the same order.
    const Affine& bone = skeleton.Bones()[static_cast<std::size_t>(skeleton.Data().Slots()[slot].Bone)].World;
    // Read from right to left: page pixels to the centred part, the part's own place on its bone,
    // the bone's place in the skeleton, and the node's on the canvas.
    return node * bone * Affine::From({attachment.X, attachment.Y}, attachment.Rotation, {1, 1}) * centred;
}

// The same parts, drawn by SDL2 alone from the same pictures, each as two triangles.
double PlainSkeletonMilliseconds(TwoSkeletons& scene)
{
    // The software renderer draws into this surface, so no window is needed, and the surface must
    // outlive the renderer.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    const PackagePtr package = PoolPackage();
    std::map<const Skeleton*, SDL_Texture*> pages;
    // The canvas has its origin in the middle and y upwards, the window its origin at the top left
    // and y downwards. The canvas's top right corner, (540, 960), lands on (540, 0).
    const Affine toWindow{{0.5f, 0}, {0, -0.5f}, {Width / 2.0f, Height / 2.0f}};
    std::vector<std::pair<Ref<SkeletonGraphic>, std::string>> graphics{{scene.Backdrop, "setting"},
                                                                       {scene.Figure, "revuv_date"}};
    for (const auto& [graphic, name] : graphics)
    {
        const SpritePtr picture = package->LoadSprite(name + ".png");
        // Takes the undecoded PNG from the sprite. std::get throws if the sprite has another kind
        // of source.
        const std::string& png = std::get<Picture>(picture->GetSource()).Png;
        // The last argument makes SDL_image close the stream, even on failure. The stream reads
        // straight from png, which picture keeps alive until the end of this turn.
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        if (!surface)
            throw std::runtime_error(fmt::format("{}.png can't be read: {}", name, SDL_GetError()));
        // Filed under the skeleton's address, by which the drawing loop finds it again.
        pages[graphic->GetSkeleton()] = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(pages[graphic->GetSkeleton()], SDL_BLENDMODE_BLEND);
        // The texture has its own copy of the pixels by now.
        SDL_FreeSurface(surface);
    }
    const double milliseconds = MillisecondsPerCall([&] {
        // The animation is advanced here as well, because the other side of the ratio does it too;
        // what differs is the drawing.
        scene.engine.Frame(DateFrameSeconds);
        SDL_RenderClear(renderer);
        for (const auto& [graphic, name] : graphics)
        {
            const Skeleton& skeleton = *graphic->GetSkeleton();
            const Affine node = toWindow * graphic->GetNode().LocalToWorld();
            SDL_Texture* page = pages[&skeleton];
            // Parts are drawn in slot order, so a later slot covers an earlier one.
            for (std::size_t slot = 0; slot < skeleton.Slots().size(); ++slot)
            {
                // A slot can be empty at the moment, and then shows nothing.
                if (!skeleton.Slots()[slot].Attachment)
                    continue;
                const TextureAtlas::Region& region = *skeleton.Slots()[slot].Attachment->Region;
                const Vec2 size = skeleton.Data().Atlas().Pages()[region.Page].Size;
                const Affine place = PartToCanvas(node, skeleton, slot, region.Pixels);
                // Round the region from its top left corner, so that neighbours in the array share
                // an edge; the indices below depend on this order.
                const Vec2 corners[] = {region.Pixels.Min,
                                        {region.Pixels.Max.x, region.Pixels.Min.y},
                                        region.Pixels.Max,
                                        {region.Pixels.Min.x, region.Pixels.Max.y}};
                SDL_Vertex vertices[4];
                for (int i = 0; i < 4; ++i)
                {
                    const Vec2 at = place.Apply(corners[i]);
                    // White leaves the picture's colours as they are. Texture coordinates run from
                    // 0 to 1, so pixel 256 of a page 1,024 wide becomes 0.25.
                    vertices[i] = {{at.x, at.y}, {255, 255, 255, 255}, {corners[i].x / size.x, corners[i].y / size.y}};
                }
                // Two triangles that share the diagonal from corner 0 to corner 2.
                const int indices[] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer, page, vertices, 4, indices, 6);
            }
        }
        // SDL may hold drawing commands back until this call, so it belongs inside the timing.
        SDL_RenderPresent(renderer);
    });
    // Textures belong to the renderer and have to go before it.
    for (const auto& [skeleton, page] : pages)
        SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return milliseconds;
}

const Budget dateFrame{"date: a frame with the setting and Revuv moving, 540 x 960 in software", 4, "ms", [] {
                           Driver game;
                           game.Play(EnterDate);
                           game.DrawFrames();
                           // The first line is typed out, and the date waits for a tap: only the skeletons move.
                           game.Wait(6);
                           // The driver's whole frame is timed, at a fixed step, so the animations
                           // advance equally on a fast and a slow machine.
                           return MillisecondsPerCall([&] { game.Frame(DateFrameSeconds); });
                       }};

const Budget dateSkeletons{"date: its two skeletons, against the same parts in plain SDL2", 1.5, "times", [] {
                               TwoSkeletons scene;
                               Renderer renderer(Width, Height);
                               const double ours = MillisecondsPerCall([&] {
                                   // Moves the skeletons first, so that Draw has a new picture to
                                   // make.
                                   scene.engine.Frame(DateFrameSeconds);
                                   renderer.Draw();
                               });
                               // Runs second on the same scene, whose animations simply go on from
                               // where the first measurement left them.
                               const double plain = PlainSkeletonMilliseconds(scene);
                               // A ratio depends less on the machine than a time does: 3 ms
                               // against 2 ms gives 1.5, just the limit.
                               return ours / plain;
                           }};

// The invitation, open in the main scene, ready for the tap.
struct Invited : Driver
{
    Invited()
    {
        // Enters the date, leaves it and opens the invitation again. The entry measured afterwards
        // is therefore the second in this process, and whatever the first one left loaded is there
        // already.
        Play("include dates/enter.inc\n"
             "tap \"Exit Button\"\ntap \"Popups/Exit Popup/Dialog/Leave Button\"\n"
             "until \"Girls/Girl Information\" 10\n"
             "tap \"Girls/Girl Information/Interaction Buttons/Date Button\"\n"
             "tap \"Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date\"\n");
        DrawFrames();
        Wait(1);
    }
};

const Budget dateEnter{"date: from the tap on its invitation to its first frame", 500, "ms", [] {
                           Invited game;
                           return MillisecondsOf([&] {
                               game.Tap("Girls/Popups/Deluxe Date Popup/Dialog/Go Button");
                               while (Scene::CurrentName() != "RevuvDate")
                                   game.Frame();
                               // The loop ends as soon as the scene's name changes; one more frame
                               // brings in the date's own first.
                               game.Frame();
                           });
                       }};

// Its settings and voices loaded behind the loading screen, and a second's fade from black.
const Budget dateFirstLine{"date: from the tap on its invitation to its first line", 1000, "ms", [] {
                               Invited game;
                               return MillisecondsOf([&] {
                                   game.Tap("Girls/Popups/Deluxe Date Popup/Dialog/Go Button");
                                   // The name plate of the dialogue box stands for the first line,
                                   // so this runs on past the scene change at which dateEnter
                                   // stops.
                                   while (!game.IsShown("Dialogue Box/Name Plate"))
                                       game.Frame();
                               });
                           }};

const Budget dateLeave{"date: from the tap on leave to a ready main scene", 500, "ms", [] {
                           Driver game;
                           game.Play(EnterDate);
                           game.DrawFrames();
                           // Opens the question whether to leave, outside the timing, so that the
                           // clock starts at the tap that confirms it.
                           game.Play("tap \"Exit Button\"\n");
                           return MillisecondsOf([&] {
                               game.Tap("Popups/Exit Popup/Dialog/Leave Button");
                               // Both must hold: the universe has reported ready, and the panel
                               // from which the date was started shows again.
                               while (!GameState::UniverseReady.Value() || !game.IsShown("Girls/Girl Information"))
                                   game.Frame();
                           });
                       }};

// What the process holds, without the freed memory that the allocator has not handed back yet: a picture decoded
// for one date and freed comes and goes by tens of megabytes.
double HeldMegabytes()
{
    // Hands free heap memory back to the system, so that it no longer counts as resident.
    malloc_trim(0);
    return ResidentMegabytes();
}

// What the first date loads and keeps is in the baseline and costs nothing here. The limit covers
// the nine dates after it, so about 1.1 MB may stay behind from each.
const Budget tenDates{
    "date: memory after ten dates, against after the first", 10, "MB", [] {
        Driver game;
        game.DrawFrames();
        double afterFirst = 0;
        for (int date = 0; date < 10; ++date)
        {
            // The first date is reached by the script from a fresh start. The later ones begin at
            // the character's panel, where the previous turn ended.
            game.Play(date == 0 ? std::string(EnterDate)
                                : "tap \"Girls/Girl Information/Interaction Buttons/Date Button\"\n"
                                  "tap \"Girls/Popups/Dating/Dialog/Scroll View/Content Panel/Deluxe Date\"\n"
                                  "tap \"Girls/Popups/Deluxe Date Popup/Dialog/Go Button\"\n"
                                  "until \"Dialogue Box/Name Plate\" 10\n");
            // Leaves the date and waits for the panel that the next turn taps on, then two seconds
            // more for things to be let go.
            game.Play("wait 3\ntap \"Exit Button\"\ntap \"Popups/Exit Popup/Dialog/Leave Button\"\n"
                      "until \"Girls/Girl Information\" 10\nwait 2\n");
            // Read at the same point of the turn as the last reading, with the date left and the
            // main scene back, so that the two compare like with like.
            if (date == 0)
                afterFirst = HeldMegabytes();
        }
        // Comes out negative if the process has shrunk since the first date.
        return HeldMegabytes() - afterFirst;
    }};

} // namespace
} // namespace heartwick
