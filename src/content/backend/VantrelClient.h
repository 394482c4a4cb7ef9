#pragma once

#include "content/ELoggingLevel.h"
#include "content/backend/LoginRecords.h"
#include "content/backend/Records.h"
#include "content/backend/VantrelCall.h"
#include "core/values/ReactiveProperty.h"
#include "core/values/Request.h"

namespace heartwick
{
class IGooglePlayWrapper;

// The game's one line to the back-end. It signs the device in, turns each operation into a request, and hands every
// outcome back as a reply whose Error tells what went wrong. A call whose token was refused waits for a new sign-in.
class VantrelClient : public Component
{
public:
    // `{this, [this](const GetTimeResponse& reply) { ... }}`. It runs in a later frame, or at once with
    // NotAuthenticated when the operation needs a login and there is none. An empty reply calls nothing back.
    template <class Response>
    using Reply = Callback<const Response&>;

    static constexpr ELoggingLevel LoggingLevel = ELoggingLevel::Warning;
    static constexpr const char* AuthMethodKey = "DO-NOT-BACKUP_default_auth_method";

    static inline std::uint64_t VantrelId = 0;
    static inline bool LoggedIn = false;
    // The server's time at the first sign-in of this run.
    static inline DateTime LoginTime;
    static inline Event<const std::string&> OnAuthTokenChanged;
    static inline ReactiveProperty<bool> InMaintenance{false};
    // What a sign-in starts in the main scene above the client: the platform's achievements
    // (progression/BackEndAnswers.cpp), and the More menu's showing of the player's id (presentation/BackEndShows.cpp).
    static inline Request<void()> StartPlatformAchievements{"VantrelClient::StartPlatformAchievements"};
    static inline Request<void()> ShowPlayerId{"VantrelClient::ShowPlayerId"};

    // The cloud-save session; 0 until GetDynamoUserSession has succeeded.
    std::uint64_t SessionId = 0;
    // Every finished sign-in, good or bad.
    ReactiveProperty<LoginResponse> OnVantrelLogin;
    ReactiveProperty<bool> AllowGameLoad{true};

    static VantrelClient& Instance();
    static const std::string& AuthToken() { return authToken; }
    static void SetAuthToken(std::string token);

    // Signing in and linking

    // Starts a sign-in, unless one has succeeded or the last began under five minutes ago.
    void SetupVantrel();
    static bool LinkedToGooglePlay();
    void AuthenticateWithGooglePlay(Callback<> onSuccess, Callback<> onFail, bool canPromptAlways);
    // `onFail` also gets the id of the player who holds the games-services account, if the service names one.
    void LinkGooglePlay(bool force, Callback<> onSuccess, Callback<VantrelError, const std::string&> onFail);
    void LinkToAndroidDevice(bool force, Callback<> onSuccess, Callback<VantrelError> onFail);
    void UnlinkGooglePlay(Callback<bool> onComplete);
    // Swaps the token for one that the service refuses, to try out the new sign-in that follows.
    void ResetAuthToken();
    // For a request that the client does not make itself, whose token the service refused (HTTP 401): signs in
    // again, and once that has succeeded calls `resend`, with the new token in place. Parked calls keep their order.
    void ResendAfterSignIn(Callback<> resend);

    void LoginWithAndroid(LoginWithAndroidRequest request, Reply<LoginResponse> reply);
    void LoginWithGooglePlay(LoginWithGooglePlayRequest request, Reply<LoginResponse> reply);
    void LoginWithCustomId(LoginWithCustomIDRequest request, Reply<LoginResponse> reply);
    void LoginWithKongregate(LoginWithCustomIDRequest request, Reply<LoginResponse> reply);
    void LoginWithNutaku(LoginWithCustomIDRequest request, Reply<LoginResponse> reply);
    void LoginWithSteam(LoginWithSteamRequest request, Reply<LoginResponse> reply);
    void LoginWithIos(LoginWithIosRequest request, Reply<LoginResponse> reply);
    void LoginWithGameCenter(LoginWithGameCenterRequest request, Reply<LoginResponse> reply);

    // Operations that need no login

    void AddApiCount(std::string apiName);
    void GetTime(Reply<GetTimeResponse> reply);
    void GetTitleData(GetTitleDataRequest request, Reply<GetTitleDataResponse> reply);
    void GetTitleData(Reply<GetTitleDataResponse> reply);
    void GetFilteredCatalog(GetFilteredCatalogRequest request, Reply<GetCatalogResponse> reply);
    // Calls nothing back when it fails.
    void GetCatalog(GetCatalogRequest request, Reply<GetCatalogResponse> reply);

    // Inventory and purchases

    void GetUserInventory(Reply<GetUserInventoryResponse> reply);
    void ConsumeUserItem(ConsumeUserItemRequest request, Reply<ConsumeUserItemResponse> reply);
    void ConsumeUserVirtualCurrency(ConsumeUserVirtualCurrencyRequest request,
                                    Reply<ConsumeUserVirtualCurrencyResponse> reply);
    void RedeemCoupon(RedeemCouponRequest request, Reply<VantrelResponse> reply);
    // Records a bundle bought with diamonds, by the name of its purchase type.
    void AwardPurchasedItem(std::string_view purchaseType, Reply<VantrelResponse> reply);
    // Records a catalogue item bought with money, so that the inventory keeps what is durable about it.
    void RecordPurchase(std::string itemId, Reply<VantrelResponse> reply);

    // User data and cloud saves

    void SetUserData(SetUserDataRequest request, Reply<SetUserDataResponse> reply);
    void GetUserData(GetUserDataRequest request, Reply<GetUserDataResponse> reply);
    void GetCombinedUserData(GetCombinedUserDataRequest request, Reply<GetCombinedUserDataResponse> reply);
    void UpdateUserSession(UpdateUserSessionRequest request, Reply<UpdateUserSessionResponse> reply);
    void GetUserSession(GetUserSessionRequest request, Reply<GetUserSessionResponse> reply);
    void UpdateDynamoUserSession(UpdateUserSessionRequest request, Reply<UpdateUserSessionResponse> reply);
    void GetDynamoUserSession(GetUserSessionRequest request, Reply<GetDynamoUserSessionResponse> reply);
    void GetNewestSessionId(AuthenticatedVantrelRequest request, Reply<GetNewestSessionIdResponse> reply);

    // Events, polls and leaderboards

    void ClaimReward(ClaimEventRewardRequest request, Reply<VantrelResponse> reply);
    void UpdateEventBitmap(UpdateEventBitmapRequest request, Reply<UpdateEventBitmapResponse> reply);
    void GetEventRewardMapping(GetEventRewardMappingRequest request, Reply<GetEventRewardMappingResponse> reply);
    void StartEvent(StartEventRequest request, Reply<StartEventResponse> reply);
    void GetPoll(GetPollRequest request, Reply<GetPollResponse> reply);
    void VoteForPoll(VoteForPollRequest request, Reply<VantrelResponse> reply);
    void LeaderboardGetRank(LeaderboardGetRankRequest request, Reply<LeaderboardGetRankResponse> reply);
    void LeaderboardGetNeighbours(LeaderboardGetRankingsRequest request, Reply<LeaderboardGetRankingsResponse> reply);
    void LeaderboardGetTopRanking(LeaderboardGetRankingsRequest request, Reply<LeaderboardGetRankingsResponse> reply);

    // The account

    void GetUserInfo(Reply<GetUserInfoResponse> reply);
    // Any call refreshes InMaintenance; this one does nothing else.
    void InMaintenanceCheck();
    void RequestAccountDeletion(RequestAccountDeletionRequest request, Reply<VantrelResponse> reply);
    void CancelAccountDeletion(AuthenticatedVantrelRequest request, Reply<VantrelResponse> reply);
    void RequestGDPRData(RequestGDPRDataRequest request, Reply<VantrelResponse> reply);
    void LinkSupportAccount(LinkSupportAccountRequest request, Reply<VantrelResponse> reply);
    void SubmitSupportTicket(SubmitSupportTicketRequest request, Reply<VantrelResponse> reply);
    void SetUsername(SetUsernameRequest request, Reply<VantrelResponse> reply);
    void LinkAndroidDevice(LinkAndroidDeviceRequest request, Reply<VantrelResponse> reply);
    void LinkGooglePlay(LinkGooglePlayAccountRequest request, Reply<VantrelDataResponse> reply);
    void UnlinkGooglePlay(UnlinkGooglePlayAccountRequest request, Reply<VantrelResponse> reply);

    void Awake() override;

private:
    // One request with what becomes of its outcome, kept whole so that it can be sent again.
    struct Call
    {
        std::string Path;
        std::string Body;
        std::function<void(const std::string&)> OnReply;
        std::function<void(VantrelError)> OnFailure;
    };

    struct Needs;

    template <class Request, class Response>
    void Send(VantrelCall call, const Needs& needs, Request request, Reply<Response> reply);
    template <class Request, class Response>
    void SendTo(std::string path, const Needs& needs, Request request, Reply<Response> reply);
    template <class Response>
    void Post(std::string path, std::string body, Reply<Response> reply);
    template <class Request>
    void Login(VantrelCall call, Request request, Reply<LoginResponse> reply);

    AsyncTask PostAsync(Call call);
    AsyncTask GetAsync(Call call);
    void ParkUntilSignedIn(Callback<> resend);
    void OnRelogin(const LoginResponse& response);
    static void Log(ELoggingLevel level, std::string_view message);

    static void Introduce(LoginRequest& request);
    static void Remember(const LoginResponse& response);
    void OnGooglePlayAuthCallback(bool authSuccess);
    void OnDeviceProbed(const LoginResponse& deviceLogin);
    void LinkAndPublish(const LoginResponse& deviceLogin);
    void LoginWithDevice(bool createAccount, Reply<LoginResponse> reply);
    void LoginWithGamesServices(Reply<LoginResponse> reply);
    void FallbackLoginWithAndroid();
    void OnLogin(const LoginResponse& response);

    static inline std::string authToken;

    // Empty when the game plays without a back-end.
    std::string baseUrl;
    std::vector<Callback<>> queuedCalls;
    DateTime lastSignInAttempt;
    bool vantrelInitialized = false;
    std::shared_ptr<IGooglePlayWrapper> googlePlay;
};
} // namespace heartwick
