#include "presentation/language/SystemLocaleSelector.h"

#include "content/PlatformDataProvider.h"
#include "core/Prelude.h"

namespace heartwick::SystemLocaleSelector
{

std::optional<std::string> GetCultureInfoName()
{
    try
    {
        std::optional<std::string> name = PlatformDataProvider::GetSystemCultureInfoName();
        if (name && name->ends_with('-'))
            name->pop_back();
        return name && !name->empty() ? name : std::nullopt;
    }
    catch (const std::exception& error)
    {
        Log::Error("Failed to get culture info: {}", error.what());
        return std::nullopt;
    }
}

} // namespace heartwick::SystemLocaleSelector
