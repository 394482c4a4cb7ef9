/*
 * Sends the client's requests and settles what becomes of each outcome. PostAsync hands the
 * reply's text or an error to the two functions of its Call, while GetAsync passes on text alone
 * and reports no failure to the caller. When the service refuses the token with 401, the call is
 * parked in queuedCalls and a new sign-in is asked for. OnRelogin sends the parked calls again
 * once OnVantrelLogin reports a success.
 */
#include "content/backend/VantrelClient.h"

#include "content/Persistent.h"
#include "content/WebRequestWrapper.h"
#include "content/backend/GooglePlayWrapper.h"
#include "content/integration/VantrelIntegration.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{
constexpr int HttpUnauthorized = 401;

Ref<VantrelClient> instance;

WebRequestWrapper::Headers JsonHeaders()
{
    // The token is read as each request is sent, so a parked call goes out again with the new one.
    return {.ContentType = "application/json", .XAuthorization = VantrelClient::AuthToken()};
}

std::string SendingError(const WebRequestWrapper& request)
{
    return fmt::format("Error while sending Vantrel data: [{}]", request.Error());
}
} // namespace

VantrelClient& VantrelClient::Instance()
{
    return instance ? *instance : CreatePersistent<VantrelClient>("VantrelClient");
}

void VantrelClient::Awake()
{
    if (instance)
    {
        GetNode().Destroy();
        return;
    }
    instance = this;
    // Without a configured address baseUrl stays empty, and PostAsync and GetAsync send nothing.
    if (const std::string& url = platform::GetConfig().BackendUrl; !url.empty())
        baseUrl = WithTrailingSlash(url);
    googlePlay = std::make_shared<GooglePlayWrapper>();
    Log::Info("Linker: Initialize googlePlay");
    googlePlay->Initialize();
}

void VantrelClient::SetAuthToken(std::string token)
{
    // Stored before the event, so a listener that reads AuthToken() gets the new token.
    authToken = std::move(token);
    OnAuthTokenChanged.Invoke(authToken);
}

AsyncTask VantrelClient::PostAsync(Call call)
{
    const bool isLogin = Contains(call.Path, "Login");
    const VantrelError unreachable = isLogin ? VantrelError::ServiceUnavailable : VantrelError::UnknownError;
    if (baseUrl.empty())
    {
        // The wait keeps the failure from running inside the caller's own call.
        co_await NextFrame{};
        call.OnFailure(unreachable);
        co_return;
    }

    WebRequestWrapper request("POST", baseUrl + call.Path);
    request.SetUploadBody(call.Body);
    request.SetHeaders(JsonHeaders());
    co_await request.Send();

    if (!request.IsError())
    {
        if (!request.Body().empty())
            call.OnReply(request.Body());
        co_return;
    }

    const bool refused = request.ResponseCode() == HttpUnauthorized;
    if (request.IsHttpError())
        VantrelIntegration::LastError = request.Error();
    if (refused)
        Log(ELoggingLevel::Warning, "Authentication has expired.");
    else
        Log(ELoggingLevel::Error, SendingError(request));

    // A refused login goes to OnFailure, since parking it would make a sign-in wait for another
    // sign-in.
    if (refused && !isLogin)
        ParkUntilSignedIn({this, [this, call] { StartTask(PostAsync(call)); }});
    else
        call.OnFailure(unreachable);
}

AsyncTask VantrelClient::GetAsync(Call call)
{
    if (baseUrl.empty())
        co_return;
    WebRequestWrapper request("GET", baseUrl + call.Path);
    request.SetHeaders(JsonHeaders());
    co_await request.Send();

    if (request.IsError())
        Log(ELoggingLevel::Error, SendingError(request));
    else if (!request.Body().empty())
        call.OnReply(request.Body());
}

void VantrelClient::ResendAfterSignIn(Callback<> resend)
{
    Log(ELoggingLevel::Warning, "Authentication has expired.");
    ParkUntilSignedIn(std::move(resend));
}

void VantrelClient::ParkUntilSignedIn(Callback<> resend)
{
    Log::Info("Lost authentication - trying to login and then attempting to call PostAsync again.");
    // One listener serves the whole queue, so just the first parked call adds it.
    if (queuedCalls.empty())
        OnVantrelLogin.AddLateListener(this, &VantrelClient::OnRelogin);
    queuedCalls.push_back(std::move(resend));
    // SetupVantrel returns early while LoggedIn and this flag are both true, and LoggedIn can
    // still be true here.
    vantrelInitialized = false;
    SetupVantrel();
}

void VantrelClient::OnRelogin(const LoginResponse& response)
{
    // After a failed sign-in the listener and the queue stay as they are, for the next one.
    if (response.Error)
        return;
    // Listener and queue are cleared before the calls run, so a resend that is refused again finds
    // an empty queue and registers anew.
    OnVantrelLogin.RemoveListener(this, &VantrelClient::OnRelogin);
    for (const Callback<>& resend : std::exchange(queuedCalls, {}))
        resend();
}

void VantrelClient::Log(ELoggingLevel level, std::string_view message)
{
    if (level >= LoggingLevel)
        WriteToLog(level, fmt::format("[Vantrel] [{}]: {}", EnumName(level), message));
}
} // namespace heartwick
