#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

typedef struct _PangoLayout PangoLayout;

namespace engine
{

// A text set in canvas units, so that it breaks and measures the same at every window size.
class TextLayout
{
public:
    // A negative width means one without end.
    TextLayout(std::string_view text, const TextStyle& textStyle, float width);

    Vec2 Size() const;
    // How many of the characters no installed font can draw.
    int MissingGlyphs() const;
    // Shrinks the text, if its style allows, until it fits a box of the layout's width. Returns whether it does.
    bool FitInto(float height);
    // Where the text's ink lies in a box of the layout's width and this height, measured from its top left corner
    // downwards, as `Rasterize` places it.
    Rect InkIn(float height) const;
    // The pixels of the text, aligned in a box of the layout's width.
    Bitmap Rasterize(float height, float scale, Color color) const;

private:
    void SetFontSize(float size);
    bool Fits(float height) const;
    Vec2 OriginIn(float height) const;
    void DrawSprites(cairo_t* context, float scale) const;

    RichText rich;
    const TextStyle& style;
    float boxWidth;
    float fontSize = 0;
    std::unique_ptr<PangoLayout, void (*)(void*)> layout;
};

// Has the list of fonts read on another thread, so that it is there when the first text needs it.
void StartLoadingFonts();

// Draws a character of the icon font in white, as large as fits a box at the origin.
void DrawGlyph(cairo_t* context, char32_t code, Vec2 box);

} // namespace engine
