/*
 * Sets text with Pango in canvas units and draws it with cairo at a given scale. A layout parses
 * its text once, then applies the font and the span attributes for a size, and does so again for
 * every smaller size tried while fitting. Measuring and drawing use whatever size was applied
 * last, so fitting has to come first. Ink bounds and pixels take their position from the same
 * origin, which keeps them in agreement. One Pango context serves all layouts as well as the icon
 * glyphs.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRaster.h"
#include "engine/text/FallbackFont.h"
#include "engine/ui/Theme.h"

#include <pango/pangocairo.h>

namespace engine
{

namespace
{

using FontPtr = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

// Sizes are also rounded down, so 36 goes to 33, 30, 27 and so on.
constexpr float ShrinkStep = 0.93f;
// A line is taller than its letters, so it may stand out of its box by this share of the font size.
constexpr float LeadingSlack = 0.3f;
// An inline sprite's side, the gap beside it and its drop below the baseline, as shares of the font size.
constexpr float SpriteSide = 1.1f;
constexpr float SpriteGap = 0.05f;
constexpr float SpriteDrop = 0.2f;

int ToPango(float units)
{
    // Rounding up keeps a width limit from becoming narrower than the box, which could break a
    // line that just fits.
    return SaturateCast<int>(std::ceil(units * PANGO_SCALE));
}

Rect FromPango(const PangoRectangle& rect)
{
    const Vec2 corner = Vec2(rect.x, rect.y) / float(PANGO_SCALE);
    return {corner, corner + Vec2(rect.width, rect.height) / float(PANGO_SCALE)};
}

PangoContext* SharedContext()
{
    // Created on first use and kept until the process ends, since every layout is made from it.
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Hinting would tie the measurements to one scale.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        // Glyphs may stand at fractions of a unit, so widths follow the font size smoothly instead
        // of in steps.
        pango_context_set_round_glyph_positions(created, FALSE);
        // A fixed language keeps the choice of fonts and line breaks from depending on the user's
        // locale.
        pango_context_set_language(created, pango_language_from_string("en"));
        return created;
    }();
    return context;
}

// Another font stands in for a missing one, which is said once.
void CheckInstalled(const std::string& families)
{
    static std::set<std::string> checked;
    if (!checked.insert(families).second)
        return;
    // The check covers the first family of the list, as the others are there to stand in for it.
    const std::string first(Trim(Split(families, ',').front()));
    if (!pango_font_map_get_family(pango_cairo_font_map_get_default(), first.c_str()))
        Log::Warning("The font \"{}\" is not installed", first);
}

void SetFont(PangoLayout* layout, const std::string& name, float size, bool bold)
{
    std::string families = Theme::FontFamilies(name);
    CheckInstalled(families);
    // Families are tried in order, so the fallback at the end supplies characters that the ones
    // before it lack.
    if (!FallbackFont().empty())
        families += ", " + Theme::FontFamilies(FallbackFont());
    const FontPtr font(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is not multiplied by the screen's resolution, which keeps it in canvas
    // units.
    pango_font_description_set_absolute_size(font.get(), std::max(size, 1.0f) * PANGO_SCALE);
    // The layout copies the description, so this one may be freed on return.
    pango_layout_set_font_description(layout, font.get());
}

// The font size that the spans around a sprite give it.
float SizeAt(const RichText& rich, const RichText::Span& sprite, float fontSize)
{
    float factor = 1;
    // The last match wins, and spans are in opening order, so that is the innermost one. Factors
    // do not multiply: a sprite in 50% inside 200% gets half the font size.
    for (const RichText::Span& span : rich.Spans)
        if (span.What == RichText::Kind::Size && span.Begin <= sprite.Begin && sprite.End <= span.End)
            factor = span.Factor;
    return fontSize * factor;
}

// The caller owns the result and still has to set its byte range, as a new attribute covers the
// whole text.
PangoAttribute* MakeAttribute(const RichText& rich, const RichText::Span& span, float fontSize)
{
    const auto channel = [](float value) { return static_cast<guint16>(Clamp01(value) * G_MAXUINT16); };
    switch (span.What)
    {
    case RichText::Kind::Bold:
        return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
    case RichText::Kind::Italic:
        return pango_attr_style_new(PANGO_STYLE_ITALIC);
    case RichText::Kind::Size:
        return pango_attr_size_new_absolute(ToPango(fontSize * span.Factor));
    case RichText::Kind::Color:
        return pango_attr_foreground_new(channel(span.Tint.R), channel(span.Tint.G), channel(span.Tint.B));
    case RichText::Kind::Sprite:
        break;
    }
    const float size = SizeAt(rich, span, fontSize);
    // Pango measures y downwards from the baseline, so the top is negative. At size 100 the room
    // starts at -90, is 110 high and ends 20 below the baseline; it is 120 wide, with a gap of 5
    // on either side. The drawing of sprites uses the same shares and must change along with this.
    const PangoRectangle room{0, ToPango(size * (SpriteDrop - SpriteSide)),
                              ToPango(size * (SpriteSide + 2 * SpriteGap)), ToPango(size * SpriteSide)};
    return pango_attr_shape_new(&room, &room);
}

} // namespace

// The style is kept by reference and must outlive the layout. The text is parsed with the
// parameter because the member for the style is initialized after it.
TextLayout::TextLayout(std::string_view text, const TextStyle& textStyle, float width)
    : rich(textStyle.RichText ? ParseRichText(text, textStyle.Size) : PlainText(text)), style(textStyle),
      boxWidth(width), layout(pango_layout_new(SharedContext()), g_object_unref)
{
    // The order must match that of TextAlign, whose value is the index.
    constexpr std::array alignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_text(layout.get(), rich.Text.data(), static_cast<int>(rich.Text.size()));
    pango_layout_set_alignment(layout.get(), alignments.at(static_cast<std::size_t>(style.Align)));
    // A width of -1 turns wrapping off. Pango then has no box to align in, and the origin takes
    // care of the horizontal alignment.
    pango_layout_set_width(layout.get(), style.Wrap && width >= 0 ? ToPango(width) : -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    SetFontSize(style.Size);
}

int TextLayout::MissingGlyphs() const
{
    return pango_layout_get_unknown_glyphs_count(layout.get());
}

// The attributes hold absolute sizes, so they have to be rebuilt along with the font. Spans keep
// their proportion to the text this way while it shrinks.
void TextLayout::SetFontSize(float size)
{
    fontSize = size;
    SetFont(layout.get(), style.Font, size, style.Bold);
    // At 1 the layout keeps Pango's own spacing.
    if (style.LineSpacing != 1)
        pango_layout_set_line_spacing(layout.get(), style.LineSpacing);

    PangoAttrList* attributes = pango_attr_list_new();
    // Without this Pango would draw a hyphen where it breaks a word that is too long for its line.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (const RichText::Span& span : rich.Spans)
    {
        PangoAttribute* attribute = MakeAttribute(rich, span, size);
        attribute->start_index = static_cast<guint>(span.Begin);
        attribute->end_index = static_cast<guint>(span.End);
        // The list takes ownership of the attribute and keeps it alive, so its range can still be
        // read below.
        pango_attr_list_insert(attributes, attribute);
        // A colour's opacity is an attribute of its own, in which Pango reads 0 as none: 1 is as clear as it gets.
        if (span.What == RichText::Kind::Color && span.Tint.A < 1)
        {
            const auto opacity = std::max<guint16>(1, static_cast<guint16>(Clamp01(span.Tint.A) * G_MAXUINT16));
            PangoAttribute* alpha = pango_attr_foreground_alpha_new(opacity);
            alpha->start_index = attribute->start_index;
            alpha->end_index = attribute->end_index;
            pango_attr_list_insert(attributes, alpha);
        }
    }
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout holds a reference of its own, and this gives up ours.
    pango_attr_list_unref(attributes);
}

Vec2 TextLayout::Size() const
{
    PangoRectangle logical;
    // The logical extents count full line heights and spaces, so the size does not depend on which
    // letters have tails.
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return FromPango(logical).Size();
}

bool TextLayout::Fits(float height) const
{
    const Vec2 size = Size();
    // The one unit of tolerance absorbs rounding in the width. With a font size of 36, a box 40
    // high accepts text up to 50.8.
    return size.x <= boxWidth + 1 && size.y <= height + fontSize * LeadingSlack;
}

bool TextLayout::FitInto(float height)
{
    if (!style.Fit)
        return Fits(height);

    // A word is broken only when shrinking can't save it.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    const float smallest = style.MinSize > 0 ? style.MinSize : style.Size / 2;
    // With whole words only, a long word sticks out of the box and counts as too wide. From 36
    // with no minimum set, the sizes are 33, 30, 27, 25, 23, 21, 19 and at last 18, where the
    // lower bound ends the loop.
    while (!Fits(height) && fontSize > smallest)
        SetFontSize(std::max(smallest, std::floor(fontSize * ShrinkStep)));
    if (Size().x > boxWidth + 1)
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Measured again, because breaking words changes both the width and the number of lines.
    return Fits(height);
}

Vec2 TextLayout::OriginIn(float height) const
{
    // Each alignment is 0, 1 or 2 halves of the spare room. A wrapping layout aligns its own lines.
    const Vec2 spare = Vec2{boxWidth, height} - Size();
    // With 100 units to spare, left, center and right start at 0, 50 and 100. Spare room may be
    // negative: a text 20 too high in the middle starts at -10 and sticks out equally above and
    // below.
    return {style.Wrap ? 0 : spare.x * static_cast<float>(style.Align) / 2,
            spare.y * static_cast<float>(style.VerticalAlign) / 2};
}

Rect TextLayout::InkIn(float height) const
{
    // Ink is measured from the layout's own corner and may reach beyond the logical box, as
    // slanted letters do.
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    const Vec2 origin = OriginIn(height);
    const Rect area = FromPango(ink);
    return {origin + area.Min, origin + area.Max};
}

Bitmap TextLayout::Rasterize(float height, float scale, Color color) const
{
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    const Vec2 origin = OriginIn(height);
    const Rect area = FromPango(ink);
    // The bitmap covers the ink and its outline rather than the box, with a pixel more on each
    // side for soft edges. Ink that starts at 10 with an outline of 2 at scale 2 begins at pixel
    // 15.
    Bitmap bitmap(
        {(origin + area.Min - style.Outline) * scale - 1.0f, (origin + area.Max + style.Outline) * scale + 1.0f});

    cairo_t* context = bitmap.Context();
    // The scale comes first, so that the origin and all that follows are in canvas units.
    cairo_scale(context, scale, scale);
    cairo_translate(context, origin.x, origin.y);
    if (style.Outline > 0)
    {
        pango_cairo_layout_path(context, layout.get());
        SetSource(context, style.OutlineColor);
        // A stroke is centered on the letter's edge. Twice the width leaves the full outline
        // outside, and the fill drawn afterwards covers the inner half.
        cairo_set_line_width(context, 2 * style.Outline);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(context);
    }
    SetSource(context, color);
    pango_cairo_show_layout(context, layout.get());
    DrawSprites(context, scale);
    return bitmap;
}

void TextLayout::DrawSprites(cairo_t* context, float scale) const
{
    // A label that counts is drawn anew each frame, and its sprite should not be decoded each time.
    static std::map<std::pair<std::uint64_t, float>, Bitmap> drawn;
    constexpr std::size_t MostKept = 64;

    for (const RichText::Span& span : rich.Spans)
    {
        // An index without a sprite draws nothing, but its room in the line stays.
        const SpritePtr sprite = span.What == RichText::Kind::Sprite ? Theme::TextSprite(span.SpriteIndex) : nullptr;
        if (!sprite)
            continue;
        const float size = SizeAt(rich, span, fontSize);
        // Whole pixels let the picture be copied without resampling, and the side is part of the
        // key because each scale needs its own picture.
        const float side = std::ceil(size * SpriteSide * scale);
        // Clearing comes before the lookup, so the entry found below stays valid while it is
        // drawn. The map holds 65 entries at most.
        if (drawn.size() > MostKept)
            drawn.clear();
        auto found = drawn.find({sprite->Id(), side});
        if (found == drawn.end())
            found = drawn.emplace(std::pair(sprite->Id(), side), RasterizeSprite(*sprite, Vec2{side}, scale, {})).first;

        const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> iterator(
            pango_layout_get_iter(layout.get()), pango_layout_iter_free);
        // Walks to the cluster that starts at the placeholder's byte offset. Both steps happen in
        // the condition, which also ends the walk at the last cluster.
        while (pango_layout_iter_get_index(iterator.get()) < static_cast<int>(span.Begin) &&
               pango_layout_iter_next_cluster(iterator.get()))
        {
        }
        PangoRectangle place;
        pango_layout_iter_get_cluster_extents(iterator.get(), nullptr, &place);
        const float baseline = float(pango_layout_iter_get_baseline(iterator.get())) / PANGO_SCALE;

        cairo_save(context);
        double x = FromPango(place).Min.x + size * SpriteGap;
        double y = baseline + size * (SpriteDrop - SpriteSide);
        // The position is turned into device pixels and the transform dropped, because the picture
        // already has its final size. Rounding then sets it on whole pixels, and the restore
        // brings back canvas units for the next sprite.
        cairo_user_to_device(context, &x, &y);
        cairo_identity_matrix(context);
        cairo_set_source_surface(context, found->second.Surface(), std::round(x), std::round(y));
        cairo_paint(context);
        cairo_restore(context);
    }
}

void StartLoadingFonts()
{
    // Called for the effect of creating the map, which stays Pango's.
    pango_cairo_font_map_get_default();
}

void DrawGlyph(cairo_t* context, char32_t code, Vec2 box)
{
    constexpr float DesignSize = 100;
    const std::unique_ptr<PangoLayout, void (*)(void*)> layout(pango_layout_new(SharedContext()), g_object_unref);
    std::array<char, 6> text;
    // The length is passed along, so the six bytes need no terminator.
    pango_layout_set_text(layout.get(), text.data(), g_unichar_to_utf8(code, text.data()));
    SetFont(layout.get(), "icon", DesignSize, false);

    PangoRectangle extents;
    pango_layout_get_extents(layout.get(), &extents, nullptr);
    const Rect ink = FromPango(extents);
    // A blank character has no ink, and its size would be a divisor below.
    if (ink.IsEmpty())
        return;
    // The smaller ratio keeps the proportions: ink of 50 by 80 in a box of 100 by 100 grows by
    // 1.25 to 62.5 by 100. The design size cancels out here.
    const float factor = std::min(box.x / ink.Size().x, box.y / ink.Size().y);
    cairo_save(context);
    // The transforms act on the glyph in reverse order: its ink is centered on zero, scaled, then
    // moved to the middle of the box.
    cairo_translate(context, box.x / 2, box.y / 2);
    cairo_scale(context, factor, factor);
    cairo_translate(context, -ink.Center().x, -ink.Center().y);
    pango_cairo_layout_path(context, layout.get());
    SetSource(context, Color::White());
    cairo_fill(context);
    cairo_restore(context);
}

} // namespace engine
