/*
 * Finds texts in an ordered list of folders and makes sprites and sounds from them, keeping the
 * results by name in one shared library. The silent lookups fill that library, and the reporting
 * ones go through them and add a log entry for a null result. Folders have to be set before the
 * first lookup, as a miss is kept too.
 */
#include "engine/storage/Resources.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/ui/Theme.h"

#include <charconv>

namespace engine::Resources
{

namespace
{

constexpr std::string_view GlyphPrefix = "glyph:";
const Vec2 GlyphSize{100, 100};

struct Library
{
    std::vector<std::filesystem::path> Folders;
    std::map<std::string, SpritePtr> Sprites;
    std::map<std::string, AudioClipPtr> Sounds;
};

Library& GetLibrary()
{
    static Library library;
    return library;
}

SpritePtr MakeSprite(const std::string& name)
{
    if (!name.starts_with(GlyphPrefix))
        return Sprite::FromPng(name, LoadText(fmt::format("sprites/{}.png", name)).value_or(""));
    std::uint16_t code = 0;
    const char* end = name.data() + name.size();
    // The digits are hexadecimal and must reach the end of the name: "glyph:f004" gives 0xF004,
    // while "glyph:f00g" stops early. A number too big for 16 bits leaves the code at 0, which is
    // refused as well.
    if (std::from_chars(name.data() + GlyphPrefix.size(), end, code, 16).ptr != end || code == 0)
        return nullptr;
    return std::make_shared<Sprite>(name, Glyph{code}, GlyphSize);
}

template <class Pointer>
Pointer ReportIfMissing(Pointer found, std::string_view kind, const std::string& name)
{
    if (!found)
        Log::ErrorOnce(fmt::format("There is no {} \"{}\"", kind, name));
    return found;
}

} // namespace

void SetFolders(std::vector<std::filesystem::path> folders)
{
    // The new library starts with empty maps, so names looked up before are searched again in the
    // new folders.
    GetLibrary() = {std::move(folders)};
}

std::optional<std::string> LoadText(const std::string& path)
{
    if (IsSafeRelativePath(path))
        for (const std::filesystem::path& folder : GetLibrary().Folders)
            if (auto text = ReadFile(folder / path))
                return text;
    return std::nullopt;
}

SpritePtr FindSprite(const std::string& name)
{
    // The theme is asked on every call, ahead of the map, so its sprites are not stored here.
    if (SpritePtr themed = Theme::FindSprite(name))
        return themed;
    // A null result stays in the map, which spares a second search for a missing file.
    const auto [entry, isNew] = GetLibrary().Sprites.try_emplace(name);
    if (isNew)
        entry->second = MakeSprite(name);
    return entry->second;
}

AudioClipPtr FindAudio(const std::string& name)
{
    const auto [entry, isNew] = GetLibrary().Sounds.try_emplace(name);
    if (isNew)
        entry->second = AudioClip::FromWav(name, LoadText(fmt::format("sounds/{}.wav", name)).value_or(""));
    return entry->second;
}

SpritePtr LoadSprite(const std::string& name)
{
    return ReportIfMissing(FindSprite(name), "sprite", name);
}

AudioClipPtr LoadAudio(const std::string& name)
{
    return ReportIfMissing(FindAudio(name), "sound", name);
}

} // namespace engine::Resources
