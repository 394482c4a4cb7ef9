/*
 * Records for the requests and replies exchanged with the service, grouped by subject. WIRE_FIELDS
 * names the base record and then the fields, and the JSON code visits that list, so a field's name
 * here is its key on the wire and an unlisted field is neither written nor read. A record without
 * a list of its own inherits that of its base. In a reply, a missing or null key keeps the default
 * given here, while a value of the wrong type or range fails the whole record, except inside a
 * list of inventory items.
 */
#pragma once

#include "content/backend/CatalogItem.h"
#include "content/backend/VantrelResponse.h"
#include "core/Prelude.h"

#include <memory>

namespace heartwick
{
// Declared only, which is enough for the shared pointer in StartEventResponse; code that reads or
// uses the event needs the full definition.
struct BundleEventData;

// The base of every request but the logins. The service knows the player by the token; the id is for its logs.
struct AuthenticatedVantrelRequest
{
    std::uint64_t VantrelId = 0;
    WIRE_FIELDS(WireRecord, VantrelId)
};

// Bits that travel as one number. Reading accepts any value that fits the byte, named here or not.
enum class UserInfoFlags : std::uint8_t
{
    // Has no bit of its own, so it must be compared for equality; a test with & can't find it.
    Legacy = 0,
    Purchases = 1,
    LinkedAccounts = 2,
    // Sets all eight bits, not just the two named ones, which together make 3.
    All = 255,
};

enum class CombinedUserDataFlags : std::uint8_t
{
    None = 0,
    ProcessLinkedAccounts = 1,
};

// One bit for each currency, so that a request can name several: 1 + 2 = 3 asks for both kinds of
// refund.
enum class CurrencyType : std::int32_t
{
    DiamondRefunds = 1,
    EventTokenRefunds = 2,
    CurrencyC = 4,
    CurrencyD = 8,
    // The sum of the four bits, 1 + 2 + 4 + 8. A new currency would need the next bit, 16, and a
    // new sum here.
    All = 15,
};

// The service itself

struct AddApiCountRequest : AuthenticatedVantrelRequest
{
    std::string ApiCounterName{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, ApiCounterName)
};

struct GetTimeRequest : AuthenticatedVantrelRequest
{
};

struct GetTimeResponse : VantrelResponse
{
    DateTime Time{};
    WIRE_FIELDS(VantrelResponse, Time)
};

struct GetTitleDataRequest : AuthenticatedVantrelRequest
{
    // Written even when empty, as an empty array, because the writer leaves out no listed field.
    std::vector<std::string> Keys{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Keys)
};

struct GetTitleDataResponse : VantrelDataResponse
{
};

// Inventory and purchases

struct InventoryItem
{
    std::string ItemId{};
    // Signed 32 bits. An item whose count doesn't fit is skipped and logged, and the rest of the
    // list is still read.
    std::int32_t Quantity = 0;
    bool Consumable = false;
    std::string CustomData{};
    std::uint32_t Price = 0;
    WIRE_FIELDS(WireRecord, ItemId, Quantity, Consumable, CustomData, Price)
};

struct GetUserInventoryRequest : AuthenticatedVantrelRequest
{
};

struct GetUserInventoryResponse : VantrelResponse
{
    // Read by the overload made for inventory items, so one bad entry doesn't fail the reply. The
    // list can therefore be shorter than the one that was sent.
    std::vector<InventoryItem> Items{};
    WIRE_FIELDS(VantrelResponse, Items)
};

struct ConsumeUserItemRequest : AuthenticatedVantrelRequest
{
    std::string ItemId{};
    std::int32_t Quantity = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, ItemId, Quantity)
};

struct ConsumeUserItemResponse : VantrelResponse
{
};

struct ConsumeUserVirtualCurrencyRequest : AuthenticatedVantrelRequest
{
    // Starts as 0, which names no currency; the caller must set the bits it wants.
    CurrencyType Currencies{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Currencies)
};

// The form that travels: its keys are strings, the only kind of map key that the JSON reader
// takes.
struct UserVirtualCurrencyInternalResponse : VantrelResponse
{
    std::map<std::string, std::int32_t> ConsumedCurrency{};
    WIRE_FIELDS(VantrelResponse, ConsumedCurrency)
};

// The same amounts keyed by the enum. The map is in no field list, so reading JSON never fills it;
// it has to be filled from the string-keyed record.
struct ConsumeUserVirtualCurrencyResponse : VantrelResponse
{
    std::map<CurrencyType, std::int32_t> ConsumedCurrency{};
};

struct GetFilteredCatalogRequest : AuthenticatedVantrelRequest
{
    std::string Prefix{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Prefix)
};

struct GetCatalogRequest : AuthenticatedVantrelRequest
{
};

struct GetCatalogResponse : VantrelResponse
{
    std::vector<CatalogItem> Catalog{};
    WIRE_FIELDS(VantrelResponse, Catalog)
};

struct RecordPurchaseRequest : AuthenticatedVantrelRequest
{
    std::string ItemId{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, ItemId)
};

struct RedeemCouponRequest : AuthenticatedVantrelRequest
{
    std::string CouponCode{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, CouponCode)
};

// User data and cloud saves

struct SetUserDataRequest : AuthenticatedVantrelRequest
{
    std::map<std::string, std::string> Data{};
    std::vector<std::string> KeysToRemove{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Data, KeysToRemove)
};

struct SetUserDataResponse : VantrelResponse
{
};

struct GetUserDataRequest : AuthenticatedVantrelRequest
{
    std::vector<std::string> Keys{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Keys)
};

struct GetUserDataResponse : VantrelDataResponse
{
};

struct GetCombinedUserDataRequest : AuthenticatedVantrelRequest
{
    std::vector<std::string> Keys{};
    CombinedUserDataFlags Flags{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Keys, Flags)
};

// Adds the inventory to the data reply, so one request brings both. Bad items are skipped here as
// well.
struct GetCombinedUserDataResponse : VantrelDataResponse
{
    std::vector<InventoryItem> Items{};
    WIRE_FIELDS(VantrelDataResponse, Items)
};

struct UpdateUserSessionRequest : AuthenticatedVantrelRequest
{
    std::string Session{};
    // One byte, so it holds 0 to 255, and a counter kept in it returns to 0 after 255.
    std::uint8_t SequenceID = 0;
    // Handled as an unsigned integer and never as a double, so ids above 2^53 keep every digit.
    std::uint64_t SessionID = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Session, SequenceID, SessionID)
};

struct UpdateUserSessionResponse : VantrelResponse
{
    // Must have the same width as in the request, or the two could not be compared over the full
    // range.
    std::uint8_t SequenceID = 0;
    WIRE_FIELDS(VantrelResponse, SequenceID)
};

struct GetUserSessionRequest : AuthenticatedVantrelRequest
{
};

struct GetUserSessionResponse : VantrelResponse
{
    std::string Session{};
    std::uint8_t SequenceID = 0;
    WIRE_FIELDS(VantrelResponse, Session, SequenceID)
};

struct GetDynamoUserSessionResponse : VantrelResponse
{
    std::string Session{};
    std::uint64_t SessionID = 0;
    WIRE_FIELDS(VantrelResponse, Session, SessionID)
};

struct GetNewestSessionIdResponse : VantrelResponse
{
    std::uint64_t SessionID = 0;
    WIRE_FIELDS(VantrelResponse, SessionID)
};

// Events, polls and leaderboards

struct ClaimEventRewardRequest : AuthenticatedVantrelRequest
{
    std::string EventId{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, EventId)
};

struct UpdateEventBitmapRequest : AuthenticatedVantrelRequest
{
    std::string EventId{};
    // Both numbers are signed: a value with the top bit set travels as a negative number.
    std::int32_t Bitmap = 0;
    std::int32_t RewardMapping = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, EventId, Bitmap, RewardMapping)
};

struct UpdateEventBitmapResponse : VantrelResponse
{
    std::vector<std::string> ItemIDs{};
    WIRE_FIELDS(VantrelResponse, ItemIDs)
};

struct GetEventRewardMappingRequest : AuthenticatedVantrelRequest
{
    std::string EventId{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, EventId)
};

struct GetEventRewardMappingResponse : VantrelResponse
{
    // 2147483648 doesn't fit and would fail the reply; the same 32 bits must arrive as
    // -2147483648.
    std::int32_t RewardMapping = 0;
    WIRE_FIELDS(VantrelResponse, RewardMapping)
};

struct StartEventRequest : AuthenticatedVantrelRequest
{
    std::string ItemId{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, ItemId)
};

struct StartEventResponse : VantrelDataResponse
{
    // Stays null when the reply has no event, so check it before use. Otherwise the reader makes a
    // new record for it.
    std::shared_ptr<BundleEventData> EventData{};
    WIRE_FIELDS(VantrelDataResponse, EventData)
};

struct GetPollRequest : AuthenticatedVantrelRequest
{
    std::uint32_t Id = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Id)
};

struct VoteForPollRequest : AuthenticatedVantrelRequest
{
    std::uint32_t Id = 0;
    std::uint32_t QuestionId = 0;
    bool UseDiamonds = false;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Id, QuestionId, UseDiamonds)
};

struct GetPollResponse : VantrelResponse
{
    // Separate lists whose lengths are not compared when read. A null element is dropped, not kept
    // as a blank, so it would shift the later ones against the other lists.
    std::vector<std::string> Questions{};
    std::vector<std::uint64_t> Responses{};
    std::vector<std::string> ImageUrls{};
    std::vector<std::uint32_t> QuestionIds{};
    std::uint8_t VoteStatus = 0;
    WIRE_FIELDS(VantrelResponse, Questions, Responses, ImageUrls, QuestionIds, VoteStatus)
};

struct LeaderboardGetRankRequest : AuthenticatedVantrelRequest
{
    std::string Event{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Event)
};

struct LeaderboardGetRankResponse : VantrelResponse
{
    // A reply without a rank leaves 0, which looks the same as a rank of 0 that was sent.
    std::int64_t Rank = 0;
    double Score = 0;
    WIRE_FIELDS(VantrelResponse, Rank, Score)
};

struct LeaderboardGetRankingsRequest : AuthenticatedVantrelRequest
{
    std::string Event{};
    std::int32_t Count = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Event, Count)
};

struct LeaderboardUser
{
    double Score = 0;
    std::string Identifier{};
    std::int64_t Ranking = 0;
    // A number from 0 to 65535, not text; a string here is a mismatch.
    std::uint16_t Username = 0;
    double Money = 0;
    WIRE_FIELDS(WireRecord, Score, Identifier, Ranking, Username, Money)
};

struct LeaderboardGetRankingsResponse : VantrelResponse
{
    // Read by the generic list reader: unlike with inventory items, one bad row fails the whole
    // reply.
    std::vector<LeaderboardUser> Users{};
    WIRE_FIELDS(VantrelResponse, Users)
};

// The account

struct GetUserInfoRequest : AuthenticatedVantrelRequest
{
    UserInfoFlags Flags{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Flags)
};

struct GetUserInfoResponse : VantrelResponse
{
    // Dates must arrive as ISO text. One that can't be parsed fails the reply, while a missing one
    // keeps the default DateTime.
    DateTime Created{};
    DateTime LastLogin{};
    std::vector<std::string> DeviceIds{};
    std::uint32_t TotalPurchases = 0;
    std::string PlayfabId{};
    WIRE_FIELDS(VantrelResponse, Created, LastLogin, DeviceIds, TotalPurchases, PlayfabId)
};

struct RequestAccountDeletionRequest : AuthenticatedVantrelRequest
{
    std::string AdvertisingIdentifier{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, AdvertisingIdentifier)
};

struct RequestGDPRDataRequest : AuthenticatedVantrelRequest
{
    std::string Email{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Email)
};

struct LinkSupportAccountRequest : AuthenticatedVantrelRequest
{
    std::string Email{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Email)
};

struct SubmitSupportTicketRequest : AuthenticatedVantrelRequest
{
    std::string Subject{};
    std::string Message{};
    WIRE_FIELDS(AuthenticatedVantrelRequest, Subject, Message)
};

struct SetUsernameRequest : AuthenticatedVantrelRequest
{
    // The same 16-bit number as in LeaderboardUser; the two types must change together.
    std::uint16_t Username = 0;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Username)
};

struct LinkAndroidDeviceRequest : AuthenticatedVantrelRequest
{
    std::string DeviceId{};
    // False unless the caller sets it, and sent either way.
    bool Force = false;
    WIRE_FIELDS(AuthenticatedVantrelRequest, DeviceId, Force)
};

struct LinkGooglePlayAccountRequest : AuthenticatedVantrelRequest
{
    std::string Token{};
    bool Force = false;
    WIRE_FIELDS(AuthenticatedVantrelRequest, Token, Force)
};

struct UnlinkGooglePlayAccountRequest : AuthenticatedVantrelRequest
{
};
} // namespace heartwick
