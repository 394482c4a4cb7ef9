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

// Names that the service and the content pipeline reserve for this platform; the game reads none of them.
inline constexpr const char* JsonAdConfigKey = "androidAdsConfig3";
inline constexpr const char* JsonDataUrlKey = "androidEventData2";
inline constexpr const char* TrackingKey = "androidTracking";
inline constexpr const char* OverrideJsonAdConfigPath = "StreamingAssets/Android/adsConfig.json";
inline constexpr const char* OverrideJsonDataPath = "StreamingAssets/Android/bundleEventData.json";

// Such as "en-US"; nothing when the device names no language.
std::optional<std::string> GetSystemCultureInfoName();
} // namespace heartwick::PlatformDataProvider
