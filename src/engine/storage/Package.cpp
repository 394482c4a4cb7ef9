/*
 * Serves named assets out of a zip archive, opened from a file or from bytes in memory. Either way
 * `ReadDirectory` first checks names and sizes and fills the index of lower-case names, which the
 * loaders then search through `FindEntry`. `Read` unpacks one entry at a time. Sprites and clips
 * pass through `LoadShared`, which remembers them weakly, while texts are unpacked anew at each
 * call.
 */
#include "engine/storage/Package.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

#include <glib.h>
#include <utility>
#include <zip.h>

namespace engine
{

namespace
{

constexpr std::string_view NameEntry = "package.name";

} // namespace

// Only the directory and the name entry are read here, so damage in another entry shows up when
// that entry is read.
PackagePtr Package::Open(const std::filesystem::path& file)
{
    zip* opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!opened)
        return nullptr;
    auto package = std::make_shared<Package>();
    package->archive.reset(opened, zip_discard);
    return package->ReadDirectory() ? package : nullptr;
}

PackagePtr Package::FromBytes(std::string bytes)
{
    auto package = std::make_shared<Package>();
    package->bytes = std::move(bytes);
    // The source reads straight from `package->bytes` without a copy, so the string must not
    // change while the archive is open. The class declares `bytes` before `archive`, so that the
    // archive is destroyed first.
    zip_source* source = zip_source_buffer_create(package->bytes.data(), package->bytes.size(), 0, nullptr);
    zip* opened = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
    if (!opened)
    {
        // The archive takes over the source only when opening succeeds, so here it still has to be
        // freed.
        zip_source_free(source);
        return nullptr;
    }
    package->archive.reset(opened, zip_discard);

    // Bytes from outside are read through once, so that a damaged entry is found before the file is kept.
    return package->ReadDirectory() && package->ReadsWhole() ? package : nullptr;
}

bool Package::ReadDirectory()
{
    std::uint64_t total = 0;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive.get(), 0); i < count; ++i)
    {
        zip_stat_t info;
        // The sizes are those that the directory claims; reading an entry stops one byte past its claim.
        if (zip_stat_index(archive.get(), i, 0, &info) != 0 || !IsSafeRelativePath(info.name))
            return false;
        // The single size is checked first, so `total` grows by at most 16 MiB before it is
        // compared and can't overflow.
        if (info.size > MaxAssetBytes || (total += info.size) > MaxPackageBytes)
        {
            Log::Warning("A package holds {}, which unpacks to more than a package may", info.name);
            return false;
        }
        const std::string fileName = info.name;
        // Of two names that differ only in case, the first stays in the index. `Art/Head.png` gets
        // the key `art/head.png` and the stem `Art/Head`.
        entries.try_emplace(ToLower(fileName),
                            Entry{info.index, info.size, fileName.substr(0, fileName.rfind('.')), fileName});
        if (fileName != NameEntry)
            assetNames.push_back(fileName);
    }
    const Entry* entry = FindEntry(NameEntry, {});
    name = Trim(entry ? Read(*entry).value_or("") : "");
    return !name.empty();
}

// Asked for `intro` with .txt and .json, it tries `intro.txt`, `intro.json` and then `intro`. The
// extensions must be in lower case, like the keys.
const Package::Entry* Package::FindEntry(std::string_view asset,
                                         std::initializer_list<std::string_view> extensions) const
{
    const std::string key = ToLower(asset);
    for (const std::string_view extension : extensions)
        if (const auto found = entries.find(key + std::string(extension)); found != entries.end())
            return &found->second;
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

std::optional<std::string> Package::Read(const Entry& entry) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.Index, 0),
                                                                  zip_fclose);
    // Asking for one byte more reaches the checksum, and finds an entry that is longer than it claims.
    std::string content(entry.Size + 1, '\0');
    if (!file || zip_fread(file.get(), content.data(), content.size()) != static_cast<zip_int64_t>(entry.Size))
        return std::nullopt;
    // The first read may hand over its bytes before a fault is reported, so a second one must
    // return exactly 0; an error gives -1.
    char extra = 0;
    if (zip_fread(file.get(), &extra, 1) != 0)
        return std::nullopt;
    content.pop_back();
    return content;
}

bool Package::Contains(std::string_view asset) const
{
    return FindEntry(asset, {".png", ".wav", ".txt", ".json"}) != nullptr;
}

std::optional<std::string> Package::LoadText(std::string_view asset) const
{
    const Entry* entry = FindEntry(asset, {".txt", ".json"});
    std::optional<std::string> text = entry ? Read(*entry) : std::nullopt;
    const char* end = nullptr;
    if (!text || g_utf8_validate_len(text->data(), text->size(), &end))
        return text;
    // Whoever reads it gets the rest, with the faulty bytes replaced, and the editor is told where to look.
    const auto line = std::count(std::as_const(*text).data(), end, '\n') + 1;
    Log::ErrorOnce(fmt::format("{}/{}:{}: the text is not UTF-8", name, entry->File, line));
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text->data(), std::ssize(*text)), g_free);
    return std::string(valid.get());
}

bool Package::ReadsWhole() const
{
    return std::ranges::all_of(entries, [this](const auto& entry) { return Read(entry.second).has_value(); });
}

// The cast back from `const void` is right because an entry is loaded as one type only:
// `LoadSprite` asks for names ending in .png and `LoadAudio` for names ending in .wav. A new
// loader must keep to this.
template <class Asset, class Decode>
std::shared_ptr<const Asset> Package::LoadShared(const Entry* entry, Decode decode) const
{
    if (!entry)
        return nullptr;
    if (const auto held = entry->Loaded.lock())
        return std::static_pointer_cast<const Asset>(held);
    // A failed read reaches `decode` as an empty string. A null result leaves nothing to lock, so
    // the next call reads the entry again.
    std::shared_ptr<const Asset> loaded = decode(entry->Stem, Read(*entry).value_or(""));
    if (!loaded)
        Log::ErrorOnce(fmt::format("\"{}\" in the package {} is damaged", entry->Stem, name));
    entry->Loaded = loaded;
    return loaded;
}

SpritePtr Package::LoadSprite(std::string_view asset) const
{
    const std::string file = ToLower(asset).ends_with(".png") ? std::string(asset) : fmt::format("{}.png", asset);
    return LoadShared<Sprite>(FindEntry(file, {}), [](const std::string& stem, std::string png) {
        return Sprite::FromPng(stem, std::move(png));
    });
}

AudioClipPtr Package::LoadAudio(std::string_view asset) const
{
    const std::string file = ToLower(asset).ends_with(".wav") ? std::string(asset) : fmt::format("{}.wav", asset);
    return LoadShared<AudioClip>(FindEntry(file, {}), AudioClip::FromWav);
}

} // namespace engine
