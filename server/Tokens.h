#pragma once

#include "Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server
{
using PlayerId = std::int64_t;

// What a token says about its bearer.
struct Claims
{
    PlayerId Player = 0;
    Time Expires;
    std::uint32_t Flags = 0;
};

// Signs and checks login tokens, in JWT form, with a key that is made at first start.
class Tokens
{
public:
    explicit Tokens(const std::filesystem::path& keyFile);

    std::string Issue(const Claims& claims) const;
    // Nothing for a token that this server did not sign. Expiry is for the caller to judge.
    std::optional<Claims> Verify(std::string_view token) const;

private:
    std::string Signature(std::string_view text) const;

    std::string key;
};

// Nothing unless the text is a player's number alone, in decimal digits that fit.
std::optional<PlayerId> ParsePlayerId(std::string_view text);

// A one-way form of a secret, so that the database can recognise it without holding it.
std::string Fingerprint(std::string_view secret);
} // namespace server
