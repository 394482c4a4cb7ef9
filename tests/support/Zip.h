#pragma once

#include <map>
#include <string>

namespace heartwick
{

// The bytes of a zip file with these entries.
std::string Zip(const std::map<std::string, std::string>& entries);

} // namespace heartwick
