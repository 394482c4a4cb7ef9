#pragma once

#include <string>
#include <string_view>

namespace heartwick
{
// Every path that the client sends to the back-end, bar the purchases of a bundle for diamonds, which append the
// bundle's name to one prefix (PurchasePath). An operation names its path here, so that the list is whole.
enum class VantrelCall
{
    LoginWithAndroid,
    LoginWithGooglePlay,
    LoginWithCustomId,
    LoginWithKongregate,
    LoginWithNutaku,
    LoginWithSteam,
    LoginWithIos,
    LoginWithGameCenter,
    ApiCount,
    GetTime,
    GetTitleData,
    GetCatalog,
    GetFilteredCatalog,
    GetUserInfo,
    GetUserInventory,
    ConsumeUserItem,
    ConsumeUserVirtualCurrency,
    RecordPurchase,
    RedeemCoupon,
    SetUserData,
    GetUserData,
    GetCombinedUserData,
    UpdateUserSession,
    GetUserSession,
    UpdateDynamoUserSession,
    GetDynamoUserSession,
    GetNewestSessionId,
    ClaimReward,
    UpdateEventBitmap,
    GetEventRewardMapping,
    StartEvent,
    GetPoll,
    VoteForPoll,
    GetRank,
    GetNeighbours,
    GetTopRanking,
    RequestAccountDeletion,
    CancelAccountDeletion,
    RequestGDPRData,
    LinkSupportAccount,
    SubmitSupportTicket,
    SetUsername,
    LinkAndroidDevice,
    LinkGooglePlayAccount,
    UnlinkGooglePlayAccount,
    Count
};

std::string_view PathOf(VantrelCall call);

// The path of a bundle bought for diamonds, by the name of its purchase type.
std::string PurchasePath(std::string_view purchaseType);
} // namespace heartwick
