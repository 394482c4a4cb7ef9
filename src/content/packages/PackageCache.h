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
// Opens a download, and keeps it if it is versioned. Null, and nothing kept, unless it is the whole named package.
engine::PackagePtr Admit(std::string_view bundleName, const AssetHash& version, const std::string& bytes);
} // namespace heartwick::PackageCache
