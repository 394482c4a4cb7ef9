#pragma once

#include "content/packages/Manifest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Package.h"
#include "platform/Config.h"
#include "support/Headless.h"

#include <zip.h>

namespace heartwick
{

// The game's content with packages added or taken away. Make and edit it before the game starts.
class EditedContent
{
public:
    EditedContent() : shipped(platform::GetConfig().ContentDir)
    {
        namespace fs = std::filesystem;
        const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built))
        {
            const fs::path copy = folder.Path() / entry.path().lexically_relative(built);
            if (entry.is_directory())
                fs::create_directory(copy);
            else
                fs::create_symlink(entry.path(), copy);
        }
        platform::GetConfig().ContentDir = folder.Path();
    }
    EditedContent(const EditedContent&) = delete;
    // The next game finds the content that it would have found without this copy, not a folder that is gone.
    ~EditedContent() { platform::GetConfig().ContentDir = shipped; }

    // Ships a package of pictures, each a copy of one of the built-in sprites: {"transformation", "heart"}.
    void AddPackage(const std::string& name, const std::map<std::string, std::string>& pictures) const
    {
        const std::filesystem::path file = folder.Path() / "shipped/Android" / (name + "_a1.bundle");
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_EXCL, nullptr);
        zip_file_add(archive, "package.name", zip_source_buffer(archive, name.data(), name.size(), 0), 0);
        for (const auto& [asset, sprite] : pictures)
        {
            const std::filesystem::path png = folder.Path() / "resources/sprites" / (sprite + ".png");
            zip_file_add(archive, (asset + ".png").c_str(), zip_source_file(archive, png.c_str(), 0, 0), 0);
        }
        zip_close(archive);
        List(name);
    }

    // Ships a copy of a built package under another name: {"revuv/revuv", "sorrel/sorrel"}.
    void CopyPackage(const std::string& from, const std::string& to) const
    {
        const std::string version = Manifest::Parse(*ReadFile(ManifestFile()))->Find(from)->front().Hash;
        const std::filesystem::path file = folder.Path() / "shipped/Android" / (to + "_a1.bundle");
        WriteFileAtomically(file, *ReadFile(folder.Path() / "server/Android" / (from + "_" + version)));
        zip_t* archive = zip_open(file.c_str(), 0, nullptr);
        zip_file_add(archive, "package.name", zip_source_buffer(archive, to.data(), to.size(), 0), ZIP_FL_OVERWRITE);
        zip_close(archive);
        List(to);
    }

    // The names of the built packages that start with `prefix`.
    std::vector<std::string> PackagesStartingWith(std::string_view prefix) const
    {
        std::vector<std::string> names;
        const std::optional<Manifest> manifest = Manifest::Parse(*ReadFile(ManifestFile()));
        for (const std::string& name : manifest->Names())
            if (name.starts_with(prefix))
                names.push_back(name);
        return names;
    }

    // Adds rows at the end of one of the game's tables, or a table of its own: {"Stats", "29`30`..."}.
    void AppendToTable(const std::string& table, std::string_view rows) const
    {
        RewriteTable(table, [rows](std::string text) {
            if (!text.empty() && !text.ends_with('\n'))
                text += '\n';
            return text + std::string(rows);
        });
    }

    // A table's text as built, empty where there is no such table.
    std::string TableText(const std::string& table) const
    {
        return Package::Open(GameDataFile())->LoadText(table).value_or("");
    }

    // Replaces a piece of text in one of the game's tables: {"Jobs", "Cup Rinser``8", "Cup Rinser``x"}.
    void EditTable(const std::string& table, std::string_view piece, std::string_view replacement) const
    {
        RewriteTable(table, [&](const std::string& text) { return ReplaceAll(text, piece, replacement); });
    }

    void RemovePackage(const std::string& name) const
    {
        WriteFileAtomically(ManifestFile(),
                            ReplaceAll(*ReadFile(ManifestFile()), '"' + name + '"', "\"gone/" + name + '"'));
    }

private:
    std::filesystem::path ManifestFile() const { return folder.Path() / "resources/android_manifest.json"; }

    // Names a package of the shipped folder in the manifest.
    void List(const std::string& name) const
    {
        std::string manifest = *ReadFile(ManifestFile());
        manifest.insert(1, fmt::format(R"("{}": [{{"Name": "a1", "Size": 1, "BuiltIn": true}}],)", name));
        WriteFileAtomically(ManifestFile(), manifest);
    }

    std::filesystem::path GameDataFile() const
    {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path() / "shipped/Android/universe"))
            if (entry.path().filename().string().starts_with("gamedata_"))
                return entry.path();
        return {};
    }

    void RewriteTable(const std::string& table, const std::function<std::string(std::string)>& rewrite) const
    {
        const std::filesystem::path file = GameDataFile();
        const std::string text = rewrite(Package::Open(file)->LoadText(table).value_or(""));
        // The link to the built package makes way for a copy.
        const std::string bytes = *ReadFile(file);
        std::filesystem::remove(file);
        WriteFileAtomically(file, bytes);
        zip_t* archive = zip_open(file.c_str(), 0, nullptr);
        zip_file_add(archive, (table + ".txt").c_str(), zip_source_buffer(archive, text.data(), text.size(), 0),
                     ZIP_FL_OVERWRITE);
        zip_close(archive);
    }

    std::string shipped;
    TemporaryFolder folder;
};

} // namespace heartwick
