#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names that differ from one platform to the next. Desktop builds go by the phone's.
namespace heartwick::PlatformDataProvider
{
// Starts the platform's title-data keys and stands in its product ids.
inline constexpr std::string_view DefaultCatalog = "android";

inline constexpr const char* CatalogKey = "androidCatalog";
inline constexpr const char* PromotionKey = "androidPromotion";
inline constexpr const char* EventJsonKey = "androidEventJson";
inline constexpr const char* AdsConfigKey = "androidAdsConfig";
inline constexpr const char* StoreBundlesKey = "androidStoreBundles";

// Such as "en-US"; nothing when the device names no language.
std::optional<std::string> GetSystemCultureInfoName();
} // namespace heartwick::PlatformDataProvider
