/*
 * Turns a JSON object that maps package names to lists of versions into a lookup by name. One list
 * that cannot be read rejects the whole text, so a caller never gets half a manifest.
 */
#include "content/packages/Manifest.h"

#include "content/backend/RecordJson.h"

namespace heartwick
{
namespace
{
// One version as the file lists it; its "Name" is the hash.
struct AssetBundleObject
{
    std::string Name;
    std::int32_t Size = 0;
    bool BuiltIn = false;
    WIRE_FIELDS(WireRecord, Name, Size, BuiltIn)
};
} // namespace

std::optional<Manifest> Manifest::Parse(std::string_view json)
{
    const Wire::Json packages = Wire::Parse(json);
    if (!packages.is_object())
        return std::nullopt;

    Manifest manifest;
    for (const auto& [name, listed] : packages.items())
    {
        const auto entries = Wire::TryRead<std::vector<AssetBundleObject>>(listed);
        if (!entries)
            return std::nullopt;
        // A package without versions is left out entirely, so Find gives null for it and a list
        // that it does give has at least one entry.
        if (entries->empty())
            continue;
        manifest.names.push_back(name);
        for (const AssetBundleObject& entry : *entries)
            manifest.versions[name].push_back({name, entry.Name, entry.Size, entry.BuiltIn});
    }
    return manifest;
}

const std::vector<AssetHash>* Manifest::Find(std::string_view name) const
{
    const auto found = versions.find(name);
    return found == versions.end() ? nullptr : &found->second;
}
} // namespace heartwick
