#pragma once

namespace server
{
// Why an operation was refused. An operation throws one, which undoes its changes and becomes the reply's
// "Error.ErrorType"; the numbers are part of the protocol.
enum class ServiceError
{
    MissingAuthToken = 0,
    InvalidAuthToken = 1,
    ExpiredSession = 2,
    // A quota of the client's address or account is used up.
    ExceededCallLimit = 5,
    InvalidCustomId = 8,
    UnknownUser = 11,
    InvalidInventoryItem = 13,
    InvalidInventoryQuantity = 14,
    InvalidItemId = 15,
    InvalidCoupon = 21,
    InMaintenance = 23,
    CouponAlreadyUsed = 24,
    InvalidLink = 26,
    CannotUnlinkPrimaryAccount = 27,
    LinkedAccountAlreadyClaimed = 28,
    DurableItemAlreadyAwarded = 32,
    InvalidSessionId = 35,
    AlreadyRequestedDeletion = 41,
    NoPendingDeletion = 42,
    BadRequest = 47,
};
} // namespace server
