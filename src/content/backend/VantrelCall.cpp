/*
 * Turns the name of a back-end operation into the path of its request. The fixed paths lie in a
 * table that PathOf indexes with the enumerator's number, so table and enum must keep the same
 * order. Bundle purchases build their path from the purchase type instead. No path starts with a
 * slash, as the client appends it to a base address that ends in one.
 */
#include "content/backend/VantrelCall.h"

#include <array>
#include <fmt/format.h>

namespace heartwick
{
namespace
{
// In the order of VantrelCall.
constexpr auto Paths = std::to_array<std::string_view>({
    "login/LoginWithAndroid",
    "login/LoginWithGooglePlay",
    "login/LoginWithCustomId",
    "login/LoginWithKongregate",
    "login/LoginWithNutaku",
    "login/LoginWithSteam",
    "login/LoginWithIos",
    "login/LoginWithGameCenter",
    "client/ApiCount",
    "client/GetTime",
    "client/GetTitleData",
    "purchase/GetCatalog",
    "purchase/GetFilteredCatalog",
    "client/GetUserInfo",
    "client/GetUserInventory",
    "client/ConsumeUserItem",
    "client/ConsumeUserVirtualCurrency",
    "purchase/RecordPurchase",
    "client/RedeemCoupon",
    "client/SetUserData",
    "client/GetUserData",
    "client/GetCombinedUserData",
    "client/UpdateUserSession",
    "client/GetUserSession",
    "client/UpdateDynamoUserSession",
    "client/GetDynamoUserSession",
    "client/GetNewestSessionId",
    "events/v1/ClaimReward",
    "events/v1/UpdateEventBitmap",
    "events/v1/GetEventRewardMapping",
    "events/v1/StartEvent",
    "poll/GetPoll",
    "poll/VoteForPoll",
    "leaderboard/v1/GetRank",
    "leaderboard/v1/GetNeighbours",
    "leaderboard/v1/GetTopRanking",
    "client/RequestAccountDeletion",
    "client/CancelAccountDeletion",
    "client/RequestGDPRData",
    "client/LinkSupportAccount",
    "client/SubmitSupportTicket",
    "client/SetUsername",
    "client/LinkAndroidDevice",
    "client/LinkGooglePlayAccount",
    "client/UnlinkGooglePlayAccount",
});
// Count comes last in the enum and so equals the number of calls. This catches a path left out or
// added, but two swapped paths still compile, so a new call goes to the same place in both lists.
static_assert(Paths.size() == static_cast<std::size_t>(VantrelCall::Count), "every call has its path");
} // namespace

std::string_view PathOf(VantrelCall call)
{
    // at() throws std::out_of_range for Count, which has no path.
    return Paths.at(static_cast<std::size_t>(call));
}

// The service knows three of the bundles by the character's name alone.
std::string PurchasePath(std::string_view purchaseType)
{
    // RurBundle gives heartwick/PurchaseRur, while a name outside these three keeps its ending.
    if (purchaseType == "RurBundle" || purchaseType == "SethBundle" || purchaseType == "VudevoBundle")
        purchaseType = purchaseType.substr(0, purchaseType.find("Bundle"));
    return fmt::format("heartwick/Purchase{}", purchaseType);
}
} // namespace heartwick
