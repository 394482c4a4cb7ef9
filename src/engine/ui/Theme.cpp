/*
 * Keeps the contents of "theme.xml" in one static store and answers lookups by name or index. Load
 * empties the store and hands each child of the root to ReadElement, which sorts it by tag into a
 * map or the layer list. Text sprite overrides live in a store of their own and are looked up
 * before the theme's.
 */
#include "engine/ui/Theme.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ThemeStyles.h"

namespace engine::Theme
{

namespace
{

const Vec2 ShapeSize{100, 100};

struct Contents
{
    std::map<std::string, Color, std::less<>> Colors;
    // A theme may replace these, but nothing removes them, and FontFamilies relies on "default"
    // being there.
    std::map<std::string, std::string> Fonts{{"default", "Quicksand"}, {"icon", "FontAwesome"}};
    std::map<std::string, SpritePtr> Sprites;
    std::map<int, SpritePtr> TextSprites;
    std::map<std::string, Element> Styles;
    // The order in the file is the drawing order, which LayerIndex turns into numbers.
    std::vector<std::string> Layers;
};

Contents& Loaded()
{
    // Built on first use, so a lookup before Load finds the two built-in fonts and nothing else.
    static Contents contents;
    return contents;
}

// Reads an element of two attributes into a map.
template <class Map>
void ReadEntry(const Element& element, std::string_view keyName, std::string_view valueName, Map& map)
{
    typename Map::key_type key{};
    typename Map::mapped_type value{};
    Fields fields;
    fields(keyName, key);
    fields(valueName, value);
    element.ReadInto(fields, Scene::Top());
    // A later element with the same key replaces the earlier one, or a built-in font.
    map[key] = value;
}

void ReadSprite(const Element& element)
{
    std::string name, glyph;
    SpritePtr picture;
    Insets border;
    Shape shape;
    Fields fields;
    fields("name", name);
    fields("glyph", glyph);
    fields("picture", picture);
    fields("border", border);
    fields("radius", shape.Radius);
    fields("fill", shape.Top);
    fields("fillBottom", shape.Bottom);
    fields("stroke", shape.Stroke);
    fields("strokeWidth", shape.StrokeWidth);
    fields("lip", shape.Lip);
    fields("lipHeight", shape.LipHeight);
    fields("shadow", shape.Shadow);
    fields("shadowBlur", shape.ShadowBlur);
    fields("shadowDrop", shape.ShadowDrop);
    element.ReadInto(fields, Scene::Top());
    // Without a bottom colour of its own, the shape takes its fill from top to bottom.
    if (!element.Find("fillBottom"))
        shape.Bottom = shape.Top;

    SpritePtr& sprite = Loaded().Sprites[name];
    // A glyph wins over a picture, and a picture over a drawn shape. The picture's PNG is wrapped
    // in a new sprite, so that it gets this element's name and border; a picture from any other
    // kind of source falls through to the shape.
    if (!glyph.empty())
        sprite = Resources::LoadSprite("glyph:" + glyph);
    else if (const Picture* file = picture ? std::get_if<Picture>(&picture->GetSource()) : nullptr)
        sprite = Sprite::FromPng(name, file->Png, border);
    else
        sprite = std::make_shared<Sprite>(name, shape, ShapeSize);
}

// Takes its own copy, because a style is moved into the theme whole.
void ReadElement(Element element)
{
    Contents& theme = Loaded();
    if (element.Tag == "Color")
        return ReadEntry(element, "name", "value", theme.Colors);
    if (element.Tag == "Font")
        return ReadEntry(element, "name", "families", theme.Fonts);
    if (element.Tag == "TextSprite")
        return ReadEntry(element, "index", "sprite", theme.TextSprites);
    if (element.Tag == "Sprite")
        return ReadSprite(element);

    // Comes after the tags above, whose readers fetch the name for themselves.
    const auto name = element.Take("name");
    if (name && element.Tag == "Layer")
        theme.Layers.push_back(name->Value);
    else if (name && element.Tag == "Style")
        theme.Styles[name->Value] = std::move(element);
    else
        element.Where.Report(fmt::format("a theme can't hold this {}", element.Tag));
}

} // namespace

void Load()
{
    // Emptied first, so nothing from an earlier theme survives, even if the file is absent or
    // can't be parsed. This also ends the life of pointers from FindStyle and references from
    // FontFamilies, which must not be kept across a load.
    Loaded() = {};
    if (const auto xml = Resources::LoadText("theme.xml"))
        if (const auto root = ParseElement(*xml, "theme.xml"))
            std::ranges::for_each(root->Children, ReadElement);
}

const Element* FindStyle(const std::string& name)
{
    const auto found = Loaded().Styles.find(name);
    return found == Loaded().Styles.end() ? nullptr : &found->second;
}

std::optional<Color> FindColor(std::string_view text)
{
    // The part before the last slash is looked up by the same function, so "#ff0000/0.5" works as
    // well as a name. If either half fails, there is no colour.
    if (const std::size_t slash = text.rfind('/'); slash != text.npos)
    {
        const auto color = FindColor(text.substr(0, slash));
        const auto alpha = ParseNumber<float>(text.substr(slash + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    const auto found = Loaded().Colors.find(text);
    // Names are tried before hex, so a theme entry spelled like a hex code wins.
    return found == Loaded().Colors.end() ? Color::FromHex(text) : found->second;
}

Color GetColor(std::string_view text)
{
    const auto color = FindColor(text);
    if (!color)
        Log::ErrorOnce(fmt::format("The theme has no colour \"{}\"", text));
    return color.value_or(Color::White());
}

const std::string& FontFamilies(const std::string& font)
{
    const auto found = Loaded().Fonts.find(font);
    if (found != Loaded().Fonts.end())
        return found->second;
    Log::ErrorOnce(fmt::format("The theme has no font \"{}\"", font));
    return Loaded().Fonts.at("default");
}

SpritePtr FindSprite(const std::string& name)
{
    const auto found = Loaded().Sprites.find(name);
    return found == Loaded().Sprites.end() ? nullptr : found->second;
}

namespace
{
std::map<int, SpritePtr>& TextSpriteOverrides()
{
    // Kept outside Contents, so that Load doesn't drop the overrides.
    static std::map<int, SpritePtr> overrides;
    return overrides;
}
} // namespace

void OverrideTextSprite(int index, SpritePtr sprite)
{
    if (sprite)
        TextSpriteOverrides()[index] = std::move(sprite);
    else
        TextSpriteOverrides().erase(index);
}

SpritePtr TextSprite(int index)
{
    // Checked first, so an override also works for an index that the theme lacks.
    if (const auto overridden = TextSpriteOverrides().find(index); overridden != TextSpriteOverrides().end())
        return overridden->second;
    const auto found = Loaded().TextSprites.find(index);
    return found == Loaded().TextSprites.end() ? nullptr : found->second;
}

int LayerIndex(std::string_view name)
{
    const auto& layers = Loaded().Layers;
    const auto found = std::ranges::find(layers, name);
    // Adding 1 keeps 0 free for unknown names: the first layer in the file is 1 and the third is
    // 3.
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin()) + 1;
}

} // namespace engine::Theme
