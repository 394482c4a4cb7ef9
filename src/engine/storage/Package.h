#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

struct zip;

namespace engine
{

class Package;
using PackagePtr = std::shared_ptr<Package>;

// A zip file of named assets, which are read on demand. What was loaded from it outlives it.
// An asset is asked for without regard to case, with or without its extension; a missing one is empty and not logged.
class Package
{
public:
    // What one asset, and a whole package, may unpack to: a few times the most that the content build makes, which
    // it checks against these same figures.
    static constexpr std::uint64_t MaxAssetBytes = 16 << 20;
    static constexpr std::uint64_t MaxPackageBytes = 96 << 20;

    // Both give nothing for a file that is missing, damaged, or holds an unsafe name or an absurd size.
    static PackagePtr Open(const std::filesystem::path& file);
    static PackagePtr FromBytes(std::string bytes);

    // From its entry "package.name".
    const std::string& Name() const { return name; }
    // With their extensions, in the file's order.
    const std::vector<std::string>& AssetNames() const { return assetNames; }
    bool Contains(std::string_view asset) const;

    // Text that is not UTF-8 is logged with its line, and handed over with the faulty bytes replaced.
    std::optional<std::string> LoadText(std::string_view asset) const;
    // Whether every entry reads back whole, its checksum passing.
    bool ReadsWhole() const;
    // The same sprite or clip again for as long as somebody holds it.
    SpritePtr LoadSprite(std::string_view asset) const;
    AudioClipPtr LoadAudio(std::string_view asset) const;

private:
    struct Entry
    {
        std::uint64_t Index;
        std::uint64_t Size;
        std::string Stem;
        std::string File;
        mutable std::weak_ptr<const void> Loaded;
    };

    bool ReadDirectory();
    const Entry* FindEntry(std::string_view asset, std::initializer_list<std::string_view> extensions) const;
    std::optional<std::string> Read(const Entry& entry) const;
    template <class Asset, class Decode>
    std::shared_ptr<const Asset> LoadShared(const Entry* entry, Decode decode) const;

    std::string bytes;
    std::shared_ptr<zip> archive;
    std::string name;
    std::vector<std::string> assetNames;
    std::map<std::string, Entry> entries;
};

} // namespace engine
