#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{
// The parts of a link that the game looks at.
struct Deeplink
{
    // Nothing for a text that is no absolute address.
    static std::optional<Deeplink> Parse(std::string_view url);

    // Whether the host is this domain or one below it.
    bool IsWithin(std::string_view domain) const;

    // The host and the parameters' names are in lower case. A parameter without "=" has no value.
    std::string Host;
    std::map<std::string, std::optional<std::string>> Query;
};
} // namespace heartwick
