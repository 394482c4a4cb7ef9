#pragma once

#include <optional>
#include <string>

namespace heartwick
{

namespace SystemLocaleSelector
{

// The device's culture, such as "fr" or "pt-BR", for the login record.
std::optional<std::string> GetCultureInfoName();

} // namespace SystemLocaleSelector

} // namespace heartwick
