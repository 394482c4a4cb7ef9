#pragma once

#include "content/packages/AssetHash.h"
#include "engine/storage/Package.h"

#include <span>

// The downloaded packages in the data folder, one file for each name and version.
namespace heartwick::PackageCache
{
// The first of the versions that the cache holds.
std::optional<AssetHash> GetCachedHash(std::string_view bundleName, std::span<const AssetHash> hashes);
// Null for a damaged file, which is removed.
engine::PackagePtr Load(std::string_view bundleName, const AssetHash& version);
// A file of its own for a download to go to, beside the cache. The first call of a run clears what an earlier
// run left there.
std::filesystem::path DownloadFile();

// The most that a download may be.
inline constexpr std::int64_t MaxDownloadBytes = engine::Package::MaxPackageBytes;

struct Admission
{
    engine::PackagePtr Package;
    // Why there is none.
    std::string Refusal;
};
// Opens a downloaded file, and keeps it, under its version's name, if it is versioned: a version is the hash of the
// package's bytes, which must match. Nothing is kept unless it is the whole named package; the download is used up.
Admission Admit(std::string_view bundleName, const AssetHash& version, const std::filesystem::path& download);

// Removes every downloaded package, so that each is fetched again when next asked for. Says how many went.
int Clear();

// The version that a package's bytes make, as the content build names it.
std::optional<std::string> ContentHash(const std::filesystem::path& file);
} // namespace heartwick::PackageCache
