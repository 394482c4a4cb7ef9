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

// Reading an asset checks it against the archive's checksum.
bool IsWhole(const Package& package)
{
    return std::ranges::all_of(package.AssetNames(),
                               [&](const std::string& asset) { return package.LoadText(asset).has_value(); });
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

PackagePtr Admit(std::string_view bundleName, const AssetHash& version, const std::string& bytes)
{
    PackagePtr package = Package::FromBytes(bytes);
    if (!IsNamed(package, bundleName) || !IsWhole(*package))
        return nullptr;
    if (const auto file = FileOf(bundleName, version); file && !WriteFileAtomically(*file, bytes))
        AssetBundleManager::Log(fmt::format("Could not write [{}].", file->string()), ELoggingLevel::Warning);
    return package;
}
} // namespace heartwick::PackageCache
