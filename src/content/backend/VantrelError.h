#pragma once

#include <string>

namespace heartwick
{
// Why a back-end call failed. The numbers travel on the wire, so new codes go at the end.
enum class VantrelError : int
{
    NoError = -2,
    UnknownError,
    MissingAuthToken,
    InvalidAuthToken,
    ExpiredSession,
    NotAuthenticated,
    Timeout,
    ExceededCallLimit,
    SteamInvalidToken,
    SteamApiOffline,
    InvalidCustomID,
    InvalidTitleID,
    UnknownPaymentProvider,
    UnknownUser,
    InvalidVirtualCurrency,
    InvalidInventoryItem,
    InvalidInventoryQuantity,
    InvalidItemId,
    InvalidReceipt,
    ReceiptAlreadyClaimed,
    ObsoleteApiCall,
    InvalidSequenceId,
    InvalidSupportEmail,
    InvalidCoupon,
    ServiceUnavailable,
    InMaintenance,
    CouponAlreadyUsed,
    CustomIdAlreadyInUse,
    InvalidLink,
    CannotUnlinkPrimaryAccount,
    LinkedAccountAlreadyClaimed,
    EmailAlreadyInUse,
    InvalidPurchase,
    PurchaseAlreadyRefunded,
    DurableItemAlreadyAwarded,
    UserAlreadyVoted,
    FacebookInvalidSignature,
    InvalidSessionId,
    DynamoDbFailure,
    SwitchInvalidToken,
    SwitchApiOffline,
    SwitchInvalidEnvironment,
    SwitchErrorCode,
    AlreadyRequestedDeletion,
    NoPendingDeletion,
    GameClientTooOld,
    InvalidLeaderboardEvent,
    NoLeaderboardScore,
    AccountDeleted,
    BadRequestResult,
    EpicInvalidToken,
    EpicApiOffline,
    MultiItemPurchase,
};

// The code's name, or its number when this build does not know it.
std::string ToString(VantrelError error);
} // namespace heartwick
