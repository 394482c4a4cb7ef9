#pragma once

#include "content/backend/AdsConfig.h"
#include "content/backend/VantrelResponse.h"
#include "core/Prelude.h"
#include "core/data/Language.h"
#include "core/values/Request.h"

#include <memory>

namespace heartwick
{
struct BundleEventData;

// What every login tells the service about the device.
struct LoginHardwareInfo
{
    std::string DeviceModel{};
    std::string DeviceType{};
    std::string OperatingSystem{};
    std::string OperatingSystemFamily{};
    std::uint64_t Memory = 0;
    std::string Resolution{};
    std::string Language{};
    std::string GameLanguage{};
    bool PushAllowed = false;

    static std::string GetSystemLanguage();

    // The languages that a login names, answered by the texts above: the device's culture, such as "pt-BR", and a
    // language's code.
    static inline Request<std::optional<std::string>()> SystemCulture{"LoginHardwareInfo::SystemCulture"};
    static inline Request<std::string_view(heartwick::Language)> LanguageCode{"LoginHardwareInfo::LanguageCode"};

    WIRE_FIELDS(WireRecord, DeviceModel, DeviceType, OperatingSystem, OperatingSystemFamily, Memory, Resolution,
                Language, GameLanguage, PushAllowed)
};

// What all ways of logging in have in common. The client fills in the version and the device.
struct LoginRequest
{
    bool CreateAccount = false;
    bool ReactivateAccount = false;
    std::string VersionIdentifier{};
    std::optional<LoginHardwareInfo> DeviceInfo{};
    WIRE_FIELDS(WireRecord, CreateAccount, ReactivateAccount, VersionIdentifier, DeviceInfo)
};

struct LoginWithAndroidRequest : LoginRequest
{
    std::string DeviceId{};
    WIRE_FIELDS(LoginRequest, DeviceId)
};

struct LoginWithGooglePlayRequest : LoginRequest
{
    std::string Token{};
    WIRE_FIELDS(LoginRequest, Token)
};

struct LoginWithCustomIDRequest : LoginRequest
{
    std::string CustomId{};
    WIRE_FIELDS(LoginRequest, CustomId)
};

struct LoginWithSteamRequest : LoginRequest
{
    std::string SteamAuthToken{};
    std::uint64_t SteamId = 0;
    WIRE_FIELDS(LoginRequest, SteamAuthToken, SteamId)
};

struct LoginWithIosRequest : LoginRequest
{
    std::string DeviceId{};
    WIRE_FIELDS(LoginRequest, DeviceId)
};

struct LoginWithGameCenterRequest : LoginRequest
{
    std::string PlayerId{};
    WIRE_FIELDS(LoginRequest, PlayerId)
};

// The marks that the service puts on an account, as bits of the token's "flags".
namespace UserFlags
{
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t PlayfabMask = 0xFF;
inline constexpr std::uint32_t PendingDeletion = 0x100;
inline constexpr std::uint32_t TestTimeTraveler = 0x400;
inline constexpr std::uint32_t TestTitledata = 0x800;
inline constexpr std::uint32_t Cheater = 0x1000;
inline constexpr std::uint32_t BetaUser = 0x2000;
inline constexpr std::uint32_t Banned = 0x4000;
inline constexpr std::uint32_t ShortExpiration = 0x8000;
inline constexpr std::uint32_t UsernameMask = 0xFFFF0000;
} // namespace UserFlags

// The claims in the middle of a login token.
struct AuthTokenData
{
    std::string ID{};
    std::int32_t exp = 0;
    std::uint32_t flags = 0;

    std::uint16_t Username() const { return static_cast<std::uint16_t>(flags >> 16); }

    WIRE_FIELDS(WireRecord, ID, exp, flags)
};

// The result of a sign-in.
struct LoginResponse : VantrelResponse
{
    std::uint64_t VantrelId = 0;
    bool Created = false;
    bool PendingDeletion = false;
    std::string AuthToken{};
    DateTime CreationDate{};
    DateTime AuthExpiration{};
    std::shared_ptr<BundleEventData> EventData{};
    std::optional<heartwick::AdsConfig> AdsConfig{};
    std::string ManifestHash{};

    // Nothing when the token can't be read. Its signature is the service's business.
    std::optional<AuthTokenData> GetAuthTokenData() const;

    bool operator==(const LoginResponse& other) const { return AuthToken == other.AuthToken; }

    WIRE_FIELDS(VantrelResponse, VantrelId, Created, PendingDeletion, AuthToken, CreationDate, AuthExpiration,
                EventData, AdsConfig, ManifestHash)
};
} // namespace heartwick
