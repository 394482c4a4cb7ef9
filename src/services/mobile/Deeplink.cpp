/*
 * Turns the text of a link into a lower-case host and a map of decoded query parameters, and tests
 * that host against a domain. Parse narrows a view of the text step by step: it drops the
 * fragment, takes off the scheme, cuts out the host and splits what follows the question mark.
 */
#include "services/mobile/Deeplink.h"

#include "core/Prelude.h"

#include <charconv>

namespace heartwick
{
namespace
{
std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // A "%" without two hex digits after it stays as it stands: "%41" gives "A", while "%4"
        // and "%zz" are kept.
        const bool escaped =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text[at];
        at += escaped ? 2 : 0;
    }
    return decoded;
}

// From "user@host:port".
std::string HostOf(std::string_view authority)
{
    // Without an "@", rfind gives npos, and adding one wraps to zero, so nothing is removed.
    authority.remove_prefix(authority.rfind('@') + 1);
    return ToLower(authority.substr(0, authority.find(':')));
}
} // namespace

std::optional<Deeplink> Deeplink::Parse(std::string_view url)
{
    constexpr std::string_view Separator = "://";
    url = url.substr(0, url.find('#'));
    const std::size_t schemeEnd = url.find(Separator);
    if (schemeEnd == 0 || schemeEnd == std::string_view::npos || url.find_first_of("/?") < schemeEnd)
        return std::nullopt;
    url.remove_prefix(schemeEnd + Separator.size());

    Deeplink link{HostOf(url.substr(0, url.find_first_of("/\\?")))};
    const std::size_t queryStart = url.find('?');
    if (queryStart == std::string_view::npos || queryStart + 1 == url.size())
        return link;
    for (const std::string& parameter : Split(url.substr(queryStart + 1), '&'))
    {
        const std::size_t equals = parameter.find('=');
        // A repeated name keeps its last value.
        link.Query[ToLower(PercentDecode(parameter.substr(0, equals)))] =
            equals == std::string::npos ? std::nullopt : std::optional(PercentDecode(parameter.substr(equals + 1)));
    }
    return link;
}

bool Deeplink::IsWithin(std::string_view domain) const
{
    // The leading dots make the match fall on whole labels: "shop.example.com" is within
    // "example.com", "myexample.com" is not.
    return ("." + Host).ends_with("." + ToLower(domain));
}
} // namespace heartwick
