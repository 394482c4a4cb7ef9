/*
 * Builds the device's culture name from its locale, with withdrawn language codes replaced on the
 * way.
 */
#include "content/PlatformDataProvider.h"

#include "core/Prelude.h"
#include "platform/Device.h"

namespace heartwick::PlatformDataProvider
{
namespace
{
// Some systems still report three languages by codes that were withdrawn.
std::string CurrentLanguageCode(const std::string& code)
{
    constexpr std::pair<const char*, const char*> Renamed[] = {{"in", "id"}, {"iw", "he"}, {"ji", "yi"}};
    // The match ignores case, so "IW" also becomes "he". A code that isn't listed is returned just
    // as it came.
    for (const auto& [withdrawn, current] : Renamed)
        if (EqualsIgnoreCase(code, withdrawn))
            return current;
    return code;
}
} // namespace

std::optional<std::string> GetSystemCultureInfoName()
{
    const auto locale = platform::Device::CurrentLocale();
    // A locale of "iw" and "IL" gives "he-IL".
    return locale ? std::optional(CurrentLanguageCode(locale->Language) + "-" + locale->Country) : std::nullopt;
}
} // namespace heartwick::PlatformDataProvider
