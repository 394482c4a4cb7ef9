/*
 * Turns a back-end error code into readable text by using the enum value, shifted to start at
 * zero, as an index into a table of names. The table must list the names in the order the enum
 * declares them, since nothing but position ties the two together.
 */
#include "content/backend/VantrelError.h"

#include <iterator>
#include <string_view>

namespace heartwick
{
namespace
{
// clang-format off
constexpr std::string_view Names[] = {
    "NoError", "UnknownError", "MissingAuthToken", "InvalidAuthToken", "ExpiredSession", "NotAuthenticated",
    "Timeout", "ExceededCallLimit", "SteamInvalidToken", "SteamApiOffline", "InvalidCustomID", "InvalidTitleID",
    "UnknownPaymentProvider", "UnknownUser", "InvalidVirtualCurrency", "InvalidInventoryItem",
    "InvalidInventoryQuantity", "InvalidItemId", "InvalidReceipt", "ReceiptAlreadyClaimed", "ObsoleteApiCall",
    "InvalidSequenceId", "InvalidSupportEmail", "InvalidCoupon", "ServiceUnavailable", "InMaintenance",
    "CouponAlreadyUsed", "CustomIdAlreadyInUse", "InvalidLink", "CannotUnlinkPrimaryAccount",
    "LinkedAccountAlreadyClaimed", "EmailAlreadyInUse", "InvalidPurchase", "PurchaseAlreadyRefunded",
    "DurableItemAlreadyAwarded", "UserAlreadyVoted", "FacebookInvalidSignature", "InvalidSessionId",
    "DynamoDbFailure", "SwitchInvalidToken", "SwitchApiOffline", "SwitchInvalidEnvironment", "SwitchErrorCode",
    "AlreadyRequestedDeletion", "NoPendingDeletion", "GameClientTooOld", "InvalidLeaderboardEvent",
    "NoLeaderboardScore", "AccountDeleted", "BadRequestResult", "EpicInvalidToken", "EpicApiOffline",
    "MultiItemPurchase"};
// clang-format on

constexpr int First = static_cast<int>(VantrelError::NoError);
// A code added to the end of the enum has to replace MultiItemPurchase here, or it prints as a
// number.
constexpr int Last = static_cast<int>(VantrelError::MultiItemPurchase);
// Compares counts alone: two swapped names still compile and mislabel both codes.
static_assert(std::ssize(Names) == Last - First + 1);
} // namespace

std::string ToString(VantrelError error)
{
    const int code = static_cast<int>(error);
    // Timeout is 4, so it reads Names[4 - (-2)], the seventh entry; a code of 200 comes back as
    // "200".
    return code >= First && code <= Last ? std::string(Names[code - First]) : std::to_string(code);
}
} // namespace heartwick
