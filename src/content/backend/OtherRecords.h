/*
 * Plain request and reply records that differ from one another only in the fields they carry. Each
 * record that adds fields names its base and then those fields in WIRE_FIELDS, and the JSON reader
 * and writer walk that list through VisitFields, so the listed names are also the keys on the
 * wire. Fields missing from a reply keep the defaults given here.
 */
#pragma once

#include "content/backend/LoginRecords.h"
#include "content/backend/Records.h"

// The rest of the service's vocabulary: records that no operation of this client sends or reads.
namespace heartwick
{
struct LoginWithFacebookRequest : LoginRequest
{
    std::string PlayerId{};
    std::string Signature{};
    WIRE_FIELDS(LoginRequest, PlayerId, Signature)
};

struct LoginWithEpicRequest : LoginRequest
{
    std::string EpicJwt{};
    WIRE_FIELDS(LoginRequest, EpicJwt)
};

struct MorphUserItemRequest : AuthenticatedVantrelRequest
{
    std::string ItemId{};
    std::string TargetItemId{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, ItemId, TargetItemId)
};

struct MorphUserItemResponse : VantrelResponse
{
    std::string ItemId{};
    WIRE_FIELDS(VantrelResponse, ItemId)
};

struct UpdateUserSessionFastResponse : VantrelResponse
{
    // One byte, so a reply that carries 256 or a negative number fails to read as a whole.
    std::uint8_t SequenceID = 0;
    std::uint64_t SessionID = 0;
    WIRE_FIELDS(VantrelResponse, SequenceID, SessionID)
};

struct BundleItem
{
    std::string BundleID{};
    std::uint32_t Price = 0;
    std::vector<std::string> ItemIDs{};
    WIRE_FIELDS(WireRecord, BundleID, Price, ItemIDs)
};

// Adds no fields, so it inherits the field list of its base and sends the VantrelId alone.
struct GetBundleRequest : AuthenticatedVantrelRequest
{
};

struct GetBundleResponse : VantrelResponse
{
    std::vector<BundleItem> Bundles{};
    WIRE_FIELDS(VantrelResponse, Bundles)
};

struct MigrateUserResponse : VantrelResponse
{
    std::int32_t MigrationLevel = 0;
    WIRE_FIELDS(VantrelResponse, MigrationLevel)
};

struct GetSupportAccountResponse : VantrelResponse
{
    std::string Email{};
    WIRE_FIELDS(VantrelResponse, Email)
};

struct GetSupportSSOUrlResponse : VantrelResponse
{
    std::string Uri{};
    WIRE_FIELDS(VantrelResponse, Uri)
};

// Built on WireRecord directly, not on VantrelResponse, so it carries none of the common reply
// fields.
struct MaintenanceContentResponse
{
    // Two levels of names; a null at either level is skipped when read and leaves no entry.
    std::map<std::string, std::map<std::string, std::string>> CachedTitleData{};
    std::map<std::string, std::vector<CatalogItem>> CachedCatalog{};
    WIRE_FIELDS(WireRecord, CachedTitleData, CachedCatalog)
};

struct LinkAccountRequest : AuthenticatedVantrelRequest
{
    std::string CustomID{};
    // Written even when false, as the writer leaves no listed field out.
    bool Force = false;
    WIRE_FIELDS(AuthenticatedVantrelRequest, CustomID, Force)
};

struct UnlinkAccountRequest : AuthenticatedVantrelRequest
{
    std::string AccountType{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, AccountType)
};

struct UnlinkGameCenterAccountRequest : AuthenticatedVantrelRequest
{
};

struct LeaderboardSubmitScoreRequest : AuthenticatedVantrelRequest
{
    double Score = 0;
    std::string Event{};
    bool KeepExisting = false;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Score, Event, KeepExisting)
};
} // namespace heartwick
