#pragma once

#include "content/packages/AssetHash.h"

#include <map>
#include <optional>
#include <vector>

namespace heartwick
{
// Which versions of each package exist, in the order in which they are tried.
class Manifest
{
public:
    // Nothing for a text that is no manifest.
    static std::optional<Manifest> Parse(std::string_view json);

    // Names match exactly. Null for a package that is not listed.
    const std::vector<AssetHash>* Find(std::string_view name) const;
    // In the file's order.
    const std::vector<std::string>& Names() const { return names; }

private:
    std::vector<std::string> names;
    std::map<std::string, std::vector<AssetHash>, std::less<>> versions;
};
} // namespace heartwick
