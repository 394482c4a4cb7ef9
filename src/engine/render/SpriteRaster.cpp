/*
 * Turns a sprite into a bitmap at its size on screen: a picture is decoded and stretched, a shape
 * is built from filled paths, a glyph is handed to the text code, and then tint and stripes go
 * over the result. Decoded pictures reach the drawing through two queues keyed by their pixels,
 * one filled ahead of time by decoding threads and one that keeps small pictures for reuse.
 * Neither queue has a lock, so preparing, asking and drawing must happen on one thread; the
 * decoding threads only hand back a surface through a future. Cairo reports failure through a
 * surface's status and not through null, so the status is checked before pixels are used.
 */
#include "engine/render/SpriteRaster.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <numbers>
#include <vector>

namespace engine
{

namespace
{

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr float PixelsPerShadowRing = 1.5f;
constexpr int MostShadowRings = 24;

// A negative amount shrinks the rectangle, and may leave nothing of a small one; `AddRoundedRect`
// then adds no path.
Rect Grown(const Rect& rect, float amount)
{
    return {rect.Min - amount, rect.Max + amount};
}

// Adds to the current path and fills nothing, so that two calls can form a ring under the even-odd
// rule. The radius is held between zero and half the shorter side, so callers may pass a negative
// one and get square corners.
void AddRoundedRect(cairo_t* context, const Rect& rect, float radius)
{
    if (rect.IsEmpty())
        return;
    constexpr double Quarter = std::numbers::pi / 2;
    radius = std::clamp(radius, 0.0f, std::min(rect.Size().x, rect.Size().y) / 2);
    const Rect centers = Grown(rect, -radius);
    // Without a new sub-path, cairo would join the first arc by a line to the end of whatever the
    // path already holds.
    cairo_new_sub_path(context);
    // Cairo's y axis points down, so the first quarter is the lower right corner. Each later arc
    // brings its own straight side with it, as cairo draws a line from the current point to the
    // arc's start.
    cairo_arc(context, centers.Max.x, centers.Max.y, radius, 0, Quarter);
    cairo_arc(context, centers.Min.x, centers.Max.y, radius, Quarter, 2 * Quarter);
    cairo_arc(context, centers.Min.x, centers.Min.y, radius, 2 * Quarter, 3 * Quarter);
    cairo_arc(context, centers.Max.x, centers.Min.y, radius, 3 * Quarter, 4 * Quarter);
    cairo_close_path(context);
}

// Faint rings add up to a soft edge, at a fraction of the cost of a blur. The shape's own area is left out.
void DrawShadow(cairo_t* context, const Shape& shape, const Rect& box, float scale)
{
    const Vec2 drop{0, shape.ShadowDrop * scale};
    const Rect cast{box.Min + drop, box.Max + drop};
    cairo_save(context);
    // The clip is the space between a generous outer rectangle and the shape. The shape is taken
    // one pixel smaller, so that the shadow reaches under its smoothed edge and no light seam
    // shows.
    AddRoundedRect(context, Grown(box, (shape.ShadowBlur + std::abs(shape.ShadowDrop)) * scale + 1), 0);
    AddRoundedRect(context, Grown(box, -1), shape.Radius * scale - 1);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(context);
    // A blur of 12 at scale 2 is 24 pixels, which makes 16 rings. The lower limit also keeps the
    // divisions by `rings` from meeting zero.
    const int rings = std::clamp(SaturateCast<int>(shape.ShadowBlur * scale / PixelsPerShadowRing), 2, MostShadowRings);
    // Where all the rings overlap they come close to the full shadow: an alpha of 0.4 over 16
    // rings is 0.025 each, and adds up to about 0.33.
    SetSource(context, shape.Shadow.WithAlpha(shape.Shadow.A / static_cast<float>(rings)));
    for (int ring = 0; ring < rings; ++ring)
    {
        const float share = static_cast<float>(ring + 1) / static_cast<float>(rings);
        // Runs from about a quarter of the blur inside the edge to three quarters outside. With 24
        // pixels of blur and 16 rings, the first ring lies 5.9 pixels inside, the eighth on the
        // edge and the last 18 outside. Squaring widens the steps outwards, so the shadow thins
        // out gently.
        const float spread = shape.ShadowBlur * scale * (share * share - 0.25f);
        AddRoundedRect(context, Grown(cast, spread), shape.Radius * scale + spread);
        cairo_fill(context);
    }
    cairo_restore(context);
}

// Fills what lies between two rounded rectangles.
void FillBetween(cairo_t* context, const Rect& outer, float outerRadius, const Rect& inner, float innerRadius)
{
    // An empty inner rectangle adds no path, and the whole outer one is filled. The inner one has
    // to lie within the outer, since any part sticking out would be filled too.
    AddRoundedRect(context, outer, outerRadius);
    AddRoundedRect(context, inner, innerRadius);
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context);
}

// Paints from back to front: shadow, fill, lip, stroke. The box is in pixels already, while the
// lengths in the shape still need `scale`.
void DrawShape(cairo_t* context, const Shape& shape, const Rect& box, float scale)
{
    if (shape.Shadow.A > 0)
        DrawShadow(context, shape, box, scale);

    const float radius = shape.Radius * scale;
    SetSource(context, shape.Top);
    if (shape.Top != shape.Bottom)
    {
        const PatternPtr fill(cairo_pattern_create_linear(0, box.Min.y, 0, box.Max.y), cairo_pattern_destroy);
        cairo_pattern_add_color_stop_rgba(fill.get(), 0, shape.Top.R, shape.Top.G, shape.Top.B, shape.Top.A);
        cairo_pattern_add_color_stop_rgba(fill.get(), 1, shape.Bottom.R, shape.Bottom.G, shape.Bottom.B,
                                          shape.Bottom.A);
        // The context takes its own reference to the pattern, so `fill` may let go at the end of
        // the block.
        cairo_set_source(context, fill.get());
    }
    AddRoundedRect(context, box, radius);
    cairo_fill(context);

    if (shape.LipHeight > 0)
    {
        SetSource(context, shape.Lip);
        // The inner rectangle is the box with its lower edge raised, so the band follows the
        // rounded corners. A lip as high as the box leaves no inner rectangle and covers the whole
        // shape.
        FillBetween(context, box, radius, {box.Min, box.Max - Vec2{0, shape.LipHeight * scale}}, radius);
    }
    if (const float width = shape.StrokeWidth * scale; width > 0)
    {
        SetSource(context, shape.Stroke);
        // The stroke grows inwards and stays within the box. Taking its width off the radius keeps
        // both curves around one centre and the line equally thick: radius 10 and width 2 give an
        // inner radius of 8.
        FillBetween(context, box, radius, Grown(box, -width), radius - width);
    }
}

// The parameter `png` is itself the reading position: each read cuts its bytes off the front. It
// can be a local because cairo finishes reading before the call returns. Bytes that end early give
// a surface with an error status.
SurfacePtr DecodePng(std::string_view png)
{
    const auto read = [](void* source, unsigned char* target, unsigned count) {
        std::string_view& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < count)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(target, rest.data(), count);
        rest.remove_prefix(count);
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy};
}

void Stretch(cairo_t* context, cairo_surface_t* source, const Rect& from, const Rect& to)
{
    // Covers the cells that a missing border leaves without area, and keeps the division below
    // from meeting zero.
    if (from.IsEmpty() || to.IsEmpty())
        return;
    const Vec2 factor = to.Size() / from.Size();
    cairo_save(context);
    // The clip is set while coordinates are still target pixels. It is needed because the padded
    // source has no end, and painting it would cover the whole bitmap.
    AddRoundedRect(context, to, 0);
    cairo_clip(context);
    cairo_translate(context, to.Min.x, to.Min.y);
    cairo_scale(context, factor.x, factor.y);
    cairo_set_source_surface(context, source, -from.Min.x, -from.Min.y);
    // Repeats the edge pixels outwards, so that smoothing at the rim does not mix in transparency.
    // Extend and filter belong to the source pattern, so they must follow the call that sets it.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    // Down to about half size the quick filter skips no pixel.
    cairo_pattern_set_filter(cairo_get_source(context),
                             std::min(factor.x, factor.y) > 0.4f ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_restore(context);
}

// Averages each square of `factor` × `factor` pixels into one. Cairo's own filter for a large reduction weighs many
// pixels for every one that it makes, at several times the cost of decoding the picture.
SurfacePtr Shrink(cairo_surface_t* source, int factor)
{
    // Direct access to the pixels needs a flush before reading and a dirty mark after writing, or
    // cairo may work with stale contents.
    cairo_surface_flush(source);
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    const int stride = cairo_image_surface_get_stride(source);
    const cairo_format_t format = cairo_image_surface_get_format(source);
    // Rounded up, so that a remainder gets a square of its own: 1000 pixels by a factor of 7 make
    // 143, the last covering 6.
    const int smallWidth = (width + factor - 1) / factor;
    const int smallHeight = (height + factor - 1) / factor;
    SurfacePtr shrunk(cairo_image_surface_create(format, smallWidth, smallHeight), cairo_surface_destroy);
    if (cairo_surface_status(shrunk.get()) != CAIRO_STATUS_SUCCESS)
        return shrunk;
    const unsigned char* from = cairo_image_surface_get_data(source);
    unsigned char* to = cairo_image_surface_get_data(shrunk.get());
    const int smallStride = cairo_image_surface_get_stride(shrunk.get());
    // Four channel sums for each square of one output row, reused from row to row. The source is
    // thus read line by line in memory order.
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(smallWidth) * 4);
    for (int row = 0; row < smallHeight; ++row)
    {
        std::ranges::fill(sums, 0);
        const int firstLine = row * factor;
        const int lines = std::min(factor, height - firstLine);
        for (int line = firstLine; line < firstLine + lines; ++line)
        {
            // The stride counts bytes, so it is applied before the pointer becomes one to whole
            // pixels.
            const auto* pixel =
                reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(line) * stride);
            for (int column = 0; column < width; ++column)
            {
                std::uint32_t* sum = &sums[static_cast<std::size_t>(column / factor) * 4];
                const std::uint32_t value = pixel[column];
                sum[0] += value >> 24;
                sum[1] += value >> 16 & 0xFF;
                sum[2] += value >> 8 & 0xFF;
                sum[3] += value & 0xFF;
            }
        }
        auto* target = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(row) * smallStride);
        for (int column = 0; column < smallWidth; ++column)
        {
            // Only the pixels that exist are counted, so squares cut off by the right or lower
            // edge don't darken. With a width of 10 and a factor of 4, a full row's last square
            // has 2 × 4 = 8 pixels.
            const std::uint32_t count = static_cast<std::uint32_t>(lines * std::min(factor, width - column * factor));
            const std::uint32_t* sum = &sums[static_cast<std::size_t>(column) * 4];
            // Adding half the count rounds to the nearest value: 1018 over 4 pixels gives 255. The
            // mean of bytes can't pass 255, so no channel spills into its neighbour.
            const auto mean = [count](std::uint32_t total) { return (total + count / 2) / count; };
            target[column] = mean(sum[0]) << 24 | mean(sum[1]) << 16 | mean(sum[2]) << 8 | mean(sum[3]);
        }
    }
    cairo_surface_mark_dirty(shrunk.get());
    return shrunk;
}

// Pictures decoded ahead of their drawing, by their pixels' key. Each is taken by the drawing that uses it.
constexpr std::size_t MostPrepared = 8;
struct Prepared
{
    std::uint64_t Key;
    std::future<SurfacePtr> Decoded;
};
std::deque<Prepared>& PreparedPictures()
{
    static std::deque<Prepared> pictures;
    return pictures;
}

// Small pictures are often drawn at many sizes, as icons and sparkles are: their decoded pixels are kept for the next.
constexpr int LargestKeptPixels = 128 * 128;
// At four bytes a pixel, the kept pictures take at most 32 × 128 × 128 × 4 bytes, or 2 MiB.
constexpr std::size_t MostKept = 32;
struct Kept
{
    std::uint64_t Key;
    SurfacePtr Surface;
};
// Ordered by last use, with the front the first to go.
std::deque<Kept>& KeptPictures()
{
    static std::deque<Kept> pictures;
    return pictures;
}

// Adds a reference and copies no pixels. Both owners see the same surface, so nobody may paint on
// it.
SurfacePtr Share(cairo_surface_t* surface)
{
    return {cairo_surface_reference(surface), cairo_surface_destroy};
}

// Looks among the prepared pictures first, then the kept ones, and decodes here only if both fail.
// The result may carry an error status, which the caller has to check.
SurfacePtr TakeDecoded(const Sprite& sprite, const Picture& picture)
{
    std::deque<Prepared>& prepared = PreparedPictures();
    if (const auto found = std::ranges::find(prepared, sprite.PixelsKey(), &Prepared::Key); found != prepared.end())
    {
        // Waits if the thread is still at work. A future gives its result only once, so the entry
        // has to leave the queue now.
        SurfacePtr decoded = found->Decoded.get();
        prepared.erase(found);
        return decoded;
    }
    std::deque<Kept>& kept = KeptPictures();
    if (const auto found = std::ranges::find(kept, sprite.PixelsKey(), &Kept::Key); found != kept.end())
    {
        // Moved out before the erase destroys the entry, then put at the back as the most recently
        // used.
        Kept used = std::move(*found);
        kept.erase(found);
        return Share(kept.emplace_back(std::move(used)).Surface.get());
    }
    SurfacePtr decoded = DecodePng(picture.Png);
    // The status has to be tested too: a failed surface reports a size of 0 by 0 and would pass as
    // a small picture.
    if (cairo_surface_status(decoded.get()) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(decoded.get()) * cairo_image_surface_get_height(decoded.get()) <=
            LargestKeptPixels)
    {
        if (kept.size() >= MostKept)
            kept.pop_front();
        kept.push_back({sprite.PixelsKey(), Share(decoded.get())});
    }
    return decoded;
}

void DrawPicture(cairo_t* context, const Sprite& sprite, const Picture& picture, Vec2 pixels, float scale)
{
    SurfacePtr source = TakeDecoded(sprite, picture);
    if (cairo_surface_status(source.get()) != CAIRO_STATUS_SUCCESS)
        return Log::ErrorOnce(fmt::format("The picture \"{}\" is damaged", sprite.Name()));

    // A picture without a border that is made much smaller is first shrunk by a whole factor, which leaves the
    // quick filter a reduction to no less than half.
    const float reduction = std::min(pixels.x / sprite.Size().x, pixels.y / sprite.Size().y);
    // The limit of 0.4 makes the factor at least 2, and a reduction of zero must not reach the
    // division. For 1000 pixels drawn at 130 the reduction is 0.13 and the factor 7.
    if (picture.Border == Insets{} && reduction > 0 && reduction <= 0.4f)
    {
        const int factor = static_cast<int>(1 / reduction);
        if (SurfacePtr shrunk = Shrink(source.get(), factor);
            cairo_surface_status(shrunk.get()) == CAIRO_STATUS_SUCCESS)
        {
            const Vec2 size{cairo_image_surface_get_width(shrunk.get()), cairo_image_surface_get_height(shrunk.get())};
            // The last square may be partly outside the picture, so the shrunk picture's size is scaled back.
            const Vec2 covered = size * static_cast<float>(factor);
            // With 1000 pixels and a factor of 7, the 143 shrunk pixels stand for 1001, so only
            // the first 142.86 are drawn.
            const Rect from{{0, 0}, sprite.Size() / covered * size};
            Stretch(context, shrunk.get(), from, {{0, 0}, pixels});
            return;
        }
    }

    // The lines that cut the picture and the box into nine. Without a border only the middle has an area.
    const Vec2 near{picture.Border.Left, picture.Border.Top};
    const Vec2 far{picture.Border.Right, picture.Border.Bottom};
    // Both axes share one scale, which keeps the corners' proportions when the box is too small
    // for the borders. The lower limit of 1 avoids dividing by zero without a border.
    for (const int axis : {0, 1})
        scale = std::min(scale, pixels[axis] / std::max(1.0f, picture.Border.Along(axis)));
    // Whole pixels keep neighbouring cells from showing a seam, since a clip edge inside a pixel
    // would be smoothed on both sides. A border of 10 at scale 1.25 becomes 12.
    const auto snapped = [scale](Vec2 border) {
        return Vec2{std::floor(border.x * scale), std::floor(border.y * scale)};
    };
    const std::array from{Vec2{0}, near, sprite.Size() - far, sprite.Size()};
    const std::array to{Vec2{0}, snapped(near), pixels - snapped(far), pixels};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const auto cell = [=](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            Stretch(context, source.get(), cell(from), cell(to));
        }
}

// Scales the colours and leaves alpha alone, the tint's own included. Weights run to 256 so that a
// full channel changes nothing: 200 × 256 >> 8 is 200, and half the weight gives 100.
void Multiply(const Bitmap& bitmap, Color tint)
{
    cairo_surface_t* surface = bitmap.Surface();
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const auto weight = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 256); };
    const std::uint32_t red = weight(tint.R), green = weight(tint.G), blue = weight(tint.B);
    const Vec2 size = bitmap.Area().Size();
    // Walks the pixels as one run, which relies on rows without padding. A surface without data
    // gives an empty run.
    for (std::uint32_t& pixel : std::span(pixels, pixels ? static_cast<std::size_t>(size.x * size.y) : 0))
        pixel = (pixel & 0xFF000000) | ((pixel >> 16 & 0xFF) * red >> 8) << 16 |
                ((pixel >> 8 & 0xFF) * green >> 8) << 8 | (pixel & 0xFF) * blue >> 8;
    cairo_surface_mark_dirty(surface);
}

// The period must be above zero, or the loop would not advance; `RasterizeSprite` sees to that.
void DrawStripes(cairo_t* context, Stripes stripes, Vec2 pixels)
{
    const double band = stripes.Period / 2.0;
    // Stripes lean right by the full height, so the first must start well to the left. With height
    // 40, period 16 and no shift it starts at -64, and its top ends at -16, still out of view.
    for (double x = stripes.Shift - stripes.Period * std::ceil(1 + pixels.y / stripes.Period); x < pixels.x;
         x += stripes.Period)
    {
        cairo_move_to(context, x, pixels.y);
        cairo_rel_line_to(context, pixels.y, -pixels.y);
        cairo_rel_line_to(context, band, 0);
        cairo_rel_line_to(context, -pixels.y, pixels.y);
    }
    // Darkens only what is already painted and keeps its alpha, so transparent parts stay clear.
    cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
    SetSource(context, Color::Black().WithAlpha(0.12f));
    cairo_fill(context);
}

} // namespace

void Sprite::Prepare() const
{
    const auto* picture = std::get_if<Picture>(&source);
    if (!picture)
        return;
    std::deque<Prepared>& prepared = PreparedPictures();
    if (std::ranges::find(prepared, PixelsKey(), &Prepared::Key) != prepared.end())
        return;
    // The oldest was never drawn; dropping it waits for its thread.
    if (prepared.size() >= MostPrepared)
        prepared.pop_front();
    // The bytes are shared with the thread, and outlive it, even if the sprite goes first.
    auto png = std::make_shared<const std::string>(picture->Png);
    // The future must be stored: one from `std::async` waits for its thread when destroyed, which
    // would make this call block.
    prepared.push_back({PixelsKey(), std::async(std::launch::async, [png] { return DecodePng(*png); })});
}

// False both for a picture that is ready and for one not in the queue. The wait of zero seconds
// only polls.
bool Sprite::IsDecoding() const
{
    const std::deque<Prepared>& prepared = PreparedPictures();
    const auto found = std::ranges::find(prepared, PixelsKey(), &Prepared::Key);
    return found != prepared.end() && found->Decoded.wait_for(std::chrono::seconds{0}) != std::future_status::ready;
}

void Sprite::PrepareLargest(std::vector<SpritePtr> sprites, std::size_t most)
{
    // Must come first, as the ordering below dereferences each pointer.
    std::erase_if(sprites,
                  [](const SpritePtr& sprite) { return !sprite || !std::holds_alternative<Picture>(sprite->source); });
    // The largest first; one picture, of one size, shown twice lies side by side and is kept once.
    const auto order = [](const SpritePtr& sprite) {
        // The negated area sorts the largest first. The key breaks ties, because `unique` only
        // drops neighbours.
        return std::pair{-sprite->Size().x * sprite->Size().y, sprite->PixelsKey()};
    };
    std::ranges::sort(sprites, std::less{}, order);
    const auto repeated = std::ranges::unique(sprites, {}, [](const SpritePtr& sprite) { return sprite->PixelsKey(); });
    sprites.erase(repeated.begin(), repeated.end());
    // Each takes a thread of its own, and more than the queue holds would wait for the first.
    for (std::size_t i = 0; i < sprites.size() && i < std::min(most, MostPrepared); ++i)
        sprites[i]->Prepare();
}

// In the shape's own units, before scaling. A blur of 8 with a drop of -3 gives 11 on every side,
// which covers the outermost ring in either direction.
float SpriteOverhang(const Sprite& sprite)
{
    const auto* shape = std::get_if<Shape>(&sprite.GetSource());
    return shape && shape->Shadow.A > 0 ? shape->ShadowBlur + std::abs(shape->ShadowDrop) : 0;
}

// The sprite's corner stays at zero for the drawing functions, and a shadow reaches into negative
// coordinates. The tint comes before the stripes, so it doesn't colour them.
Bitmap RasterizeSprite(const Sprite& sprite, Vec2 pixels, float scale, Color tint, Stripes stripes)
{
    const Rect box{{0, 0}, pixels};
    Bitmap bitmap(Grown(box, SpriteOverhang(sprite) * scale));
    if (const auto* picture = std::get_if<Picture>(&sprite.GetSource()))
        DrawPicture(bitmap.Context(), sprite, *picture, pixels, scale);
    else if (const auto* shape = std::get_if<Shape>(&sprite.GetSource()))
        DrawShape(bitmap.Context(), *shape, box, scale);
    else
        DrawGlyph(bitmap.Context(), std::get<Glyph>(sprite.GetSource()).Code, pixels);

    if (tint != Color::White())
        Multiply(bitmap, tint);
    if (stripes.Period > 0)
        DrawStripes(bitmap.Context(), stripes, pixels);
    return bitmap;
}

} // namespace engine
