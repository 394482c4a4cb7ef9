/*
 * Turns each operation into a path and a JSON body, and the answer's text back into a typed
 * response. Most operations go through Send and SendTo, which check the operation's Needs and
 * write the player's id, then through Post, which parses the answer and keeps InMaintenance up to
 * date. Logins go through Login instead, which skips those checks and stores the new token and id
 * before the caller hears of them. GetCatalog alone uses GetAsync. The private templates are
 * defined here, so code in other source files goes through the named operations.
 */
#include "content/backend/OtherRecords.h"
#include "content/backend/RecordJson.h"
#include "content/backend/VantrelCall.h"
#include "content/backend/VantrelClient.h"

namespace heartwick
{
// What an operation asks for before it sends.
struct VantrelClient::Needs
{
    // Tested against LoggedIn at the moment of the call; a signed-out caller gets NotAuthenticated
    // and nothing is sent.
    bool Login = true;
    // Somebody to hear the reply.
    bool Listener = true;
    // Whether the client writes the player's id into the request, or sends it as the caller filled it.
    bool PlayerId = true;

    // Declared here and defined below, because Needs is still incomplete inside its own body.
    static const Needs Usual, Public, EvenUnheard, AsFilled, PublicAsFilled;
};

// Each set names just the fields it turns off; the others keep their default of true. Usual
// therefore asks for a login and a listener, and writes the player's id.
const VantrelClient::Needs VantrelClient::Needs::Usual{};
const VantrelClient::Needs VantrelClient::Needs::Public{.Login = false};
const VantrelClient::Needs VantrelClient::Needs::EvenUnheard{.Listener = false};
const VantrelClient::Needs VantrelClient::Needs::AsFilled{.PlayerId = false};
const VantrelClient::Needs VantrelClient::Needs::PublicAsFilled{.Login = false, .PlayerId = false};

namespace
{
// Translates the service's currency keys into CurrencyType. An amount of 5 under CurrencyA becomes
// 5 under DiamondRefunds; a key that is absent gets no entry, and a key outside the table is
// passed over.
ConsumeUserVirtualCurrencyResponse ByCurrencyType(const UserVirtualCurrencyInternalResponse& received)
{
    constexpr std::pair<const char*, CurrencyType> Currencies[] = {{"CurrencyA", CurrencyType::DiamondRefunds},
                                                                   {"CurrencyB", CurrencyType::EventTokenRefunds},
                                                                   {"CurrencyC", CurrencyType::CurrencyC},
                                                                   {"CurrencyD", CurrencyType::CurrencyD}};
    ConsumeUserVirtualCurrencyResponse response;
    response.Error = received.Error;
    // With an error set, the response carries the error and no amounts.
    for (const auto& [key, type] : Currencies)
        if (!received.Error && received.ConsumedCurrency.contains(key))
            response.ConsumedCurrency[type] = received.ConsumedCurrency.at(key);
    return response;
}

} // namespace

template <class Request, class Response>
void VantrelClient::Send(VantrelCall call, const Needs& needs, Request request, Reply<Response> reply)
{
    SendTo(std::string(PathOf(call)), needs, std::move(request), std::move(reply));
}

// Takes the path as text, so that AwardPurchasedItem can pass one that is not in VantrelCall. The
// checks run in order: listener, login, player id.
template <class Request, class Response>
void VantrelClient::SendTo(std::string path, const Needs& needs, Request request, Reply<Response> reply)
{
    // Comes before the login check, so an operation that needs a listener and has none ends here
    // without an answer.
    if (needs.Listener && !reply)
        return;
    if (needs.Login && !LoggedIn)
    {
        // This answer runs inside the caller's own call, unlike those that come through PostAsync.
        reply(ErrorResponse<Response>(VantrelError::NotAuthenticated));
        return;
    }
    // Overwrites whatever id the caller filled in. The assignment is compiled for every request
    // type sent through here, so even a type used with AsFilled must have a VantrelId.
    if (needs.PlayerId)
        request.VantrelId = VantrelId;
    // The body is fixed as text at this point. A call that is parked and sent again keeps this
    // body, player id included, and takes just the token anew.
    Post(std::move(path), Wire::ToJson(std::move(request)), std::move(reply));
}

// Builds the two functions that PostAsync chooses between. Both end in the same reply, so the
// caller learns of a failure from the response's Error.
template <class Response>
void VantrelClient::Post(std::string path, std::string body, Reply<Response> reply)
{
    const auto onFailure = [reply](VantrelError error) { reply(ErrorResponse<Response>(error)); };
    const auto onReply = [reply](const std::string& text) {
        // Text that does not parse as a Response is reported as UnknownError.
        const Response response =
            Wire::FromJson<Response>(text).value_or(ErrorResponse<Response>(VantrelError::UnknownError));
        const bool maintenance = response.FailedWith(VantrelError::InMaintenance);
        // Set before the reply runs, so the caller's code already sees the new value. A parsed
        // answer without that error clears the flag, as does text that does not parse; a failed
        // request or an empty body leaves it alone.
        InMaintenance.Set(maintenance);
        // In maintenance the caller gets a response made from the error alone, without the other
        // fields the service sent.
        reply(maintenance ? ErrorResponse<Response>(VantrelError::InMaintenance) : response);
    };
    StartTask(PostAsync({std::move(path), std::move(body), onReply, onFailure}));
}

// Makes no check of LoggedIn or of a listener, since this is what brings the login about.
// Introduce adds the version and the device to the request before it is written out as JSON.
template <class Request>
void VantrelClient::Login(VantrelCall call, Request request, Reply<LoginResponse> reply)
{
    Introduce(request);
    // Remember runs first, so that code in the reply can already send operations that need a
    // login. Failures pass through here too, which means that a login that could not be sent also
    // signs the player out.
    const auto remember = [reply](const LoginResponse& response) {
        Remember(response);
        reply(response);
    };
    Post<LoginResponse>(std::string(PathOf(call)), Wire::ToJson(std::move(request)), {this, remember});
}

// Reads the claims out of a JSON Web Token, whose parts are joined by dots and whose second part
// holds the claims. Gives nullopt when there is no second part or its content does not parse.
std::optional<AuthTokenData> LoginResponse::GetAuthTokenData() const
{
    const std::vector<std::string> parts = Split(AuthToken, '.');
    if (parts.size() < 2)
        return std::nullopt;
    // Tokens use the URL form of base64, with - and _ in place of + and /, and without padding.
    std::string claims = ReplaceAll(ReplaceAll(parts[1], "-", "+"), "_", "/");
    // Pads the length to a multiple of four: 10 characters give (4 - 2) % 4 = 2 signs. The outer %
    // 4 matters for a length of 12, where 4 - 0 would otherwise add four.
    claims.append((4 - claims.size() % 4) % 4, '=');
    return Wire::FromJson<AuthTokenData>(FromBase64(claims).value_or(""));
}

// This and the seven logins below differ in their request record and path; Login does the shared
// work.
void VantrelClient::LoginWithAndroid(LoginWithAndroidRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithAndroid, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithGooglePlay(LoginWithGooglePlayRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithGooglePlay, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithCustomId(LoginWithCustomIDRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithCustomId, std::move(request), std::move(reply));
}

// Kongregate and Nutaku use the same record as LoginWithCustomId, so the path alone tells the
// service which of them is meant.
void VantrelClient::LoginWithKongregate(LoginWithCustomIDRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithKongregate, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithNutaku(LoginWithCustomIDRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithNutaku, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithSteam(LoginWithSteamRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithSteam, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithIos(LoginWithIosRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithIos, std::move(request), std::move(reply));
}

void VantrelClient::LoginWithGameCenter(LoginWithGameCenterRequest request, Reply<LoginResponse> reply)
{
    Login(VantrelCall::LoginWithGameCenter, std::move(request), std::move(reply));
}

void VantrelClient::AddApiCount(std::string apiName)
{
    // Sent whether or not anybody is signed in, and nobody hears the outcome. The player's id is
    // still written, as 0 while signed out.
    Send(VantrelCall::ApiCount, {.Login = false, .Listener = false}, AddApiCountRequest{{}, std::move(apiName)},
         Reply<VantrelResponse>{});
}

void VantrelClient::GetTime(Reply<GetTimeResponse> reply)
{
    Send(VantrelCall::GetTime, Needs::Public, GetTimeRequest{}, std::move(reply));
}

void VantrelClient::GetTitleData(Reply<GetTitleDataResponse> reply)
{
    GetTitleData({}, std::move(reply));
}

// Goes out as a GET without a body, past SendTo and Post. It therefore needs no login, carries no
// player id and leaves InMaintenance as it was.
void VantrelClient::GetCatalog(GetCatalogRequest, Reply<GetCatalogResponse> reply)
{
    const auto onReply = [reply](const std::string& text) {
        // Text that does not parse calls nothing back.
        if (const auto response = Wire::FromJson<GetCatalogResponse>(text))
            reply(*response);
    };
    // OnFailure stays empty, which GetAsync allows because it does not call it.
    if (reply)
        StartTask(GetAsync({.Path = std::string(PathOf(VantrelCall::GetCatalog)), .OnReply = onReply}));
}

void VantrelClient::GetUserInfo(Reply<GetUserInfoResponse> reply)
{
    Send(VantrelCall::GetUserInfo, Needs::Usual, GetUserInfoRequest{}, std::move(reply));
}

void VantrelClient::InMaintenanceCheck()
{
    // The empty function is needed: with no listener SendTo would drop the request. While signed
    // out nothing is sent, and InMaintenance keeps its value.
    GetUserInfo({this, [](const GetUserInfoResponse&) {}});
}

void VantrelClient::GetUserInventory(Reply<GetUserInventoryResponse> reply)
{
    Send(VantrelCall::GetUserInventory, Needs::Usual, GetUserInventoryRequest{}, std::move(reply));
}

void VantrelClient::ConsumeUserVirtualCurrency(ConsumeUserVirtualCurrencyRequest request,
                                               Reply<ConsumeUserVirtualCurrencyResponse> reply)
{
    using Received = UserVirtualCurrencyInternalResponse;
    // The caller's reply is tested here because the wrapper around it always counts as a listener,
    // so SendTo could not tell that nobody is listening.
    if (reply)
        Send(VantrelCall::ConsumeUserVirtualCurrency, Needs::Usual, request,
             Reply<Received>{this, [reply](const Received& received) { reply(ByCurrencyType(received)); }});
}

// The path alone names the bundle, for example heartwick/PurchaseSeth for SethBundle; the body is
// a default record with the player's id.
void VantrelClient::AwardPurchasedItem(std::string_view purchaseType, Reply<VantrelResponse> reply)
{
    SendTo(PurchasePath(purchaseType), Needs::Usual, AuthenticatedVantrelRequest{}, std::move(reply));
}

// Needs::Usual drops the request when reply is empty, so a caller must pass a callback for the
// purchase to be recorded.
void VantrelClient::RecordPurchase(std::string itemId, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::RecordPurchase, Needs::Usual, RecordPurchaseRequest{{}, std::move(itemId)}, std::move(reply));
}

void VantrelClient::GetDynamoUserSession(GetUserSessionRequest request, Reply<GetDynamoUserSessionResponse> reply)
{
    // The session is stored before the reply runs, so the caller can go on to
    // UpdateDynamoUserSession from inside it. An error leaves the earlier SessionId in place.
    const auto keepSession = [this, reply](const GetDynamoUserSessionResponse& response) {
        if (!response.Error)
            SessionId = response.SessionID;
        reply(response);
    };
    // Tested here for the same reason as in ConsumeUserVirtualCurrency: keepSession would pass for
    // a listener.
    if (reply)
        Send(VantrelCall::GetDynamoUserSession, Needs::Usual, request,
             Reply<GetDynamoUserSessionResponse>{this, keepSession});
}

void VantrelClient::UpdateDynamoUserSession(UpdateUserSessionRequest request, Reply<UpdateUserSessionResponse> reply)
{
    // These checks write to the log and do not hold the request back. They repeat SendTo's
    // conditions, so a request that will not be sent logs nothing. With SessionId 7 and a request
    // for 6, the second message is logged; with SessionId 0, just the first.
    if (reply && LoggedIn && SessionId == 0)
        Log::Error("UpdateDynamoUserSession was called before GetDynamoUserSession");
    else if (reply && LoggedIn && request.SessionID != SessionId)
        Log::Error("Session Ids did not match");
    Send(VantrelCall::UpdateDynamoUserSession, Needs::Usual, std::move(request), std::move(reply));
}

void VantrelClient::GetFilteredCatalog(GetFilteredCatalogRequest request, Reply<GetCatalogResponse> reply)
{
    // Open to a signed-out player, and the request goes out without the client writing an id into
    // it.
    Send(VantrelCall::GetFilteredCatalog, Needs::PublicAsFilled, std::move(request), std::move(reply));
}

void VantrelClient::GetTitleData(GetTitleDataRequest request, Reply<GetTitleDataResponse> reply)
{
    Send(VantrelCall::GetTitleData, Needs::Public, std::move(request), std::move(reply));
}

void VantrelClient::ConsumeUserItem(ConsumeUserItemRequest request, Reply<ConsumeUserItemResponse> reply)
{
    Send(VantrelCall::ConsumeUserItem, Needs::Usual, std::move(request), std::move(reply));
}

void VantrelClient::RedeemCoupon(RedeemCouponRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::RedeemCoupon, Needs::Usual, std::move(request), std::move(reply));
}

// EvenUnheard lets a caller save without waiting for the outcome. A login is still required.
// GetUserData and GetCombinedUserData are sent on the same terms.
void VantrelClient::SetUserData(SetUserDataRequest request, Reply<SetUserDataResponse> reply)
{
    Send(VantrelCall::SetUserData, Needs::EvenUnheard, std::move(request), std::move(reply));
}

void VantrelClient::GetUserData(GetUserDataRequest request, Reply<GetUserDataResponse> reply)
{
    Send(VantrelCall::GetUserData, Needs::EvenUnheard, std::move(request), std::move(reply));
}

void VantrelClient::GetCombinedUserData(GetCombinedUserDataRequest request, Reply<GetCombinedUserDataResponse> reply)
{
    Send(VantrelCall::GetCombinedUserData, Needs::EvenUnheard, std::move(request), std::move(reply));
}

void VantrelClient::UpdateUserSession(UpdateUserSessionRequest request, Reply<UpdateUserSessionResponse> reply)
{
    Send(VantrelCall::UpdateUserSession, Needs::Usual, std::move(request), std::move(reply));
}

void VantrelClient::GetUserSession(GetUserSessionRequest request, Reply<GetUserSessionResponse> reply)
{
    Send(VantrelCall::GetUserSession, Needs::Usual, std::move(request), std::move(reply));
}

// Any id in the caller's request is replaced by that of the signed-in player.
void VantrelClient::GetNewestSessionId(AuthenticatedVantrelRequest request, Reply<GetNewestSessionIdResponse> reply)
{
    Send(VantrelCall::GetNewestSessionId, Needs::Usual, std::move(request), std::move(reply));
}

// AsFilled sends the VantrelId that the caller put in, so the caller has to set it. Login and
// listener are still required. The other event operations and the leaderboards follow the same
// rule.
void VantrelClient::ClaimReward(ClaimEventRewardRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::ClaimReward, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::UpdateEventBitmap(UpdateEventBitmapRequest request, Reply<UpdateEventBitmapResponse> reply)
{
    Send(VantrelCall::UpdateEventBitmap, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::GetEventRewardMapping(GetEventRewardMappingRequest request,
                                          Reply<GetEventRewardMappingResponse> reply)
{
    Send(VantrelCall::GetEventRewardMapping, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::StartEvent(StartEventRequest request, Reply<StartEventResponse> reply)
{
    Send(VantrelCall::StartEvent, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::GetPoll(GetPollRequest request, Reply<GetPollResponse> reply)
{
    Send(VantrelCall::GetPoll, Needs::Usual, std::move(request), std::move(reply));
}

void VantrelClient::VoteForPoll(VoteForPollRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::VoteForPoll, Needs::Usual, std::move(request), std::move(reply));
}

void VantrelClient::LeaderboardGetRank(LeaderboardGetRankRequest request, Reply<LeaderboardGetRankResponse> reply)
{
    Send(VantrelCall::GetRank, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::LeaderboardGetNeighbours(LeaderboardGetRankingsRequest request,
                                             Reply<LeaderboardGetRankingsResponse> reply)
{
    Send(VantrelCall::GetNeighbours, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::LeaderboardGetTopRanking(LeaderboardGetRankingsRequest request,
                                             Reply<LeaderboardGetRankingsResponse> reply)
{
    Send(VantrelCall::GetTopRanking, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::RequestAccountDeletion(RequestAccountDeletionRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::RequestAccountDeletion, Needs::AsFilled, std::move(request), std::move(reply));
}

// Unlike GetNewestSessionId, which takes the same record, this keeps the caller's id; a default
// record goes out with its default id.
void VantrelClient::CancelAccountDeletion(AuthenticatedVantrelRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::CancelAccountDeletion, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::RequestGDPRData(RequestGDPRDataRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::RequestGDPRData, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::LinkSupportAccount(LinkSupportAccountRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::LinkSupportAccount, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::SubmitSupportTicket(SubmitSupportTicketRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::SubmitSupportTicket, Needs::AsFilled, std::move(request), std::move(reply));
}

void VantrelClient::SetUsername(SetUsernameRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::SetUsername, Needs::AsFilled, std::move(request), std::move(reply));
}

// The bare request. LinkToAndroidDevice builds the record and splits the outcome into success and
// failure.
void VantrelClient::LinkAndroidDevice(LinkAndroidDeviceRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::LinkAndroidDevice, Needs::EvenUnheard, std::move(request), std::move(reply));
}

// The overload with `force` and two callbacks ends up here after authenticating, and
// LinkAndPublish calls it directly.
void VantrelClient::LinkGooglePlay(LinkGooglePlayAccountRequest request, Reply<VantrelDataResponse> reply)
{
    Send(VantrelCall::LinkGooglePlayAccount, Needs::EvenUnheard, std::move(request), std::move(reply));
}

// Leaves the stored sign-in method alone; the overload with one callback also signs out of the
// games services and resets that method.
void VantrelClient::UnlinkGooglePlay(UnlinkGooglePlayAccountRequest request, Reply<VantrelResponse> reply)
{
    Send(VantrelCall::UnlinkGooglePlayAccount, Needs::EvenUnheard, std::move(request), std::move(reply));
}
} // namespace heartwick
