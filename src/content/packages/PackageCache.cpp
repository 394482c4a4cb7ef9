#include "content/packages/PackageCache.h"

#include "content/packages/AssetBundleManager.h"
#include "engine/app/Application.h"
#include "engine/storage/Files.h"

namespace heartwick::PackageCache
{
namespace
{
// A package cached under this version stands in for any version of it.
constexpr const char* WildcardVersion = "0000e00c000ec0000000e0e00c0d0c00";

std::optional<std::filesystem::path> FileOf(std::string_view bundleName, const AssetHash& version)
{
    if (!IsSafeRelativePath(bundleName) || !IsHexadecimal(version.Hash) || version.IsZero())
        return std::nullopt;
    return Application::DataFolder() / "packages" / fmt::format("{}_{}.bundle", bundleName, ToLower(version.Hash));
}

bool IsNamed(const PackagePtr& package, std::string_view bundleName)
{
    return package && EqualsIgnoreCase(package->Name(), bundleName);
}

} // namespace

std::optional<AssetHash> GetCachedHash(std::string_view bundleName, std::span<const AssetHash> hashes)
{
    std::vector<AssetHash> candidates(hashes.begin(), hashes.end());
    candidates.push_back({std::string(bundleName), WildcardVersion});
    for (const AssetHash& version : candidates)
    {
        std::error_code error;
        if (const auto file = FileOf(bundleName, version); file && std::filesystem::is_regular_file(*file, error))
            return version;
    }
    return std::nullopt;
}

PackagePtr Load(std::string_view bundleName, const AssetHash& version)
{
    const auto file = FileOf(bundleName, version);
    if (!file)
        return nullptr;
    if (PackagePtr package = Package::Open(*file); IsNamed(package, bundleName))
        return package;
    std::error_code error;
    std::filesystem::remove(*file, error);
    return nullptr;
}

std::filesystem::path DownloadFile()
{
    static int downloads = 0;
    const std::filesystem::path folder = Application::DataFolder() / "downloads";
    std::error_code error;
    if (downloads == 0)
        std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder / fmt::format("{}.part", ++downloads);
}

std::optional<std::string> ContentHash(const std::filesystem::path& file)
{
    // The content build hashes each part followed by a zero byte, and keeps 128 bits.
    constexpr std::size_t HashDigits = 32;
    const std::optional<std::string> hash = Sha256OfFile(file, std::string_view("", 1));
    return hash ? std::optional(hash->substr(0, HashDigits)) : std::nullopt;
}

Admission Admit(std::string_view bundleName, const AssetHash& version, const std::filesystem::path& download)
{
    // Whatever happens, the download is gone afterwards.
    struct Removal
    {
        const std::filesystem::path& File;
        ~Removal()
        {
            std::error_code error;
            std::filesystem::remove(File, error);
        }
    } removal{download};

    const auto file = FileOf(bundleName, version);
    if (!file)
    {
        // Not kept, so held in memory.
        PackagePtr package = Package::FromBytes(ReadFile(download).value_or(""));
        return IsNamed(package, bundleName) ? Admission{package, ""} : Admission{nullptr, "Not a whole package"};
    }
    if (ContentHash(download) != ToLower(version.Hash))
        return {nullptr, "Its bytes are not the version asked for"};
    if (const PackagePtr package = Package::Open(download); !IsNamed(package, bundleName) || !package->ReadsWhole())
        return {nullptr, "Not a whole package"};

    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    std::filesystem::rename(download, *file, error);
    if (error)
    {
        AssetBundleManager::Log(fmt::format("Could not write [{}].", file->string()), ELoggingLevel::Warning);
        // The download itself is still good to use for this run.
        return {Package::FromBytes(ReadFile(download).value_or("")), ""};
    }
    PackagePtr kept = Load(bundleName, version);
    return {kept, kept ? "" : "Not a whole package"};
}

int Clear()
{
    namespace fs = std::filesystem;
    // A package's name may hold folders, so its file can lie at any depth below the cache's folder. All is listed
    // before anything goes, in the order of a walk from the top, so that each folder comes before what it holds.
    const fs::path cache = Application::DataFolder() / "packages";
    std::vector<fs::path> files, folders{cache};
    std::error_code walking;
    for (auto entry = fs::recursive_directory_iterator(cache, walking); !walking && entry != fs::end(entry);
         entry.increment(walking))
    {
        std::error_code error;
        // A link goes as a file does, and what it points to stays.
        (entry->is_directory(error) && !entry->is_symlink(error) ? folders : files).push_back(entry->path());
    }
    int removed = 0;
    for (const fs::path& file : files)
    {
        std::error_code error;
        removed += fs::remove(file, error) ? 1 : 0;
    }
    // The deepest first, so that each is empty by the time it is reached; one that still holds something stays.
    for (const fs::path& folder : folders | std::views::reverse)
    {
        std::error_code error;
        fs::remove(folder, error);
    }
    return removed;
}

} // namespace heartwick::PackageCache
