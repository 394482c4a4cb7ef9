/*
 * Makes and checks HS256 tokens of the form header.body.signature, each part in unpadded
 * base64url. `Issue` and `Verify` share `Signature`, which runs HMAC over the first two parts with
 * the key that the constructor loaded or made. `Verify` looks at the body only after the signature
 * has matched, and then still checks the type of each field. `Fingerprint` uses the same encoding
 * on a plain hash, without the key.
 */
#include "Tokens.h"

#include "Files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server
{
namespace
{
constexpr std::size_t KeyBytes = 32;
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string EncodeBase64Url(std::string_view bytes)
{
    // `EVP_EncodeBlock` writes 4 characters for each 3 bytes begun, and a closing null. For 4
    // bytes that is 8 + 1, and 4 / 3 * 4 + 5 gives 9.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string EncodeBase64Url(const Digest& digest)
{
    return EncodeBase64Url(std::string(digest.begin(), digest.end()));
}

std::string DecodeBase64Url(std::string text)
{
    // Taken before the padding is added, since the decoder counts padding as zero bytes. Six
    // characters hold 4 bytes: padded to 8 they decode to 6, and the resize below cuts the last 2.
    const std::size_t size = text.size() * 3 / 4;
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    text.append((4 - text.size() % 4) % 4, '=');
    std::string bytes(text.size(), '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    bytes.resize(size);
    return bytes;
}
} // namespace

Tokens::Tokens(const std::filesystem::path& keyFile) : key(ReadFile(keyFile).value_or(""))
{
    // A key of another length, or none at all, is replaced by a new random one. Tokens signed with
    // an earlier key then no longer verify.
    if (key.size() == KeyBytes)
        return;
    key.resize(KeyBytes);
    if (RAND_bytes(WritableBytes(key), KeyBytes) != 1)
        throw std::runtime_error("Can't make a signing key.");
    WriteSecretFile(keyFile, key);
}

std::string Tokens::Issue(const Claims& claims) const
{
    // Games read "exp" into 32 bits.
    const std::int64_t expires = std::min<std::int64_t>(std::chrono::system_clock::to_time_t(claims.Expires),
                                                        std::numeric_limits<std::int32_t>::max());
    // `Verify` expects these very types: the ID as a string, the other two as whole numbers.
    const nlohmann::json body{{"ID", std::to_string(claims.Player)}, {"exp", expires}, {"flags", claims.Flags}};
    const std::string text = EncodeBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + EncodeBase64Url(body.dump());
    return text + "." + Signature(text);
}

std::optional<Claims> Tokens::Verify(std::string_view token) const
{
    // The signature covers everything before the last dot, header included. The header is not
    // read, so it can't choose another algorithm.
    const std::size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos)
        return std::nullopt;
    const std::string_view text = token.substr(0, lastDot);
    const std::string_view signature = token.substr(lastDot + 1);
    const std::string expected = Signature(text);
    // The lengths must match first, because `CRYPTO_memcmp` reads `expected.size()` bytes from
    // both sides. Its time doesn't depend on where they differ, so it doesn't tell how much of a
    // guess was right.
    if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;

    // Only this server signs, so a body it can't read means that the key has leaked or a past version erred.
    const auto body =
        nlohmann::json::parse(DecodeBase64Url(std::string(text.substr(text.find('.') + 1))), nullptr, false);
    // Text that is no JSON gives a discarded value rather than an exception. That is no object, so
    // `player` stays empty.
    const std::optional<PlayerId> player = body.is_object() && body.contains("ID") && body["ID"].is_string()
                                               ? ParsePlayerId(body["ID"].get_ref<const std::string&>())
                                               : std::nullopt;
    // Each `contains` must come before its lookup, as a constant JSON object may not be indexed by
    // a key it lacks. Flags of 4294967296 are refused rather than cut to 0.
    if (!player || !body.contains("exp") || !body["exp"].is_number_integer() || !body.contains("flags") ||
        !body["flags"].is_number_unsigned() || body["flags"].get<std::uint64_t>() > UINT32_MAX)
        return std::nullopt;
    return Claims{*player, std::chrono::system_clock::from_time_t(body["exp"].get<std::time_t>()),
                  body["flags"].get<std::uint32_t>()};
}

std::optional<PlayerId> ParsePlayerId(std::string_view text)
{
    PlayerId player = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), player);
    // `from_chars` takes a minus sign and stops quietly at the first other character, so "-5" and
    // "12a" need these tests. A number too large sets `error`.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return player;
}

std::string Tokens::Signature(std::string_view text) const
{
    Digest digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(text), text.size(), digest.data(), nullptr))
        throw std::runtime_error("Can't sign a token.");
    return EncodeBase64Url(digest);
}

std::string Fingerprint(std::string_view secret)
{
    Digest digest{};
    if (!SHA256(Bytes(secret), secret.size(), digest.data()))
        throw std::runtime_error("Can't hash a credential.");
    return EncodeBase64Url(digest);
}
} // namespace server
