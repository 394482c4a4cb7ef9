/*
 * Signs the player in and links or unlinks the account with Google Play. SetupVantrel first asks
 * the games services to authenticate, and the answer, together with the sign-in method stored in
 * PlayerPrefs, decides between a login by device and one by games services. Every route ends in
 * OnLogin, which publishes the outcome; by then Remember has already set the token, id and
 * LoggedIn. Linking and unlinking change the stored method, and with it the route of the next
 * sign-in.
 */
#include "content/backend/GooglePlayWrapper.h"
#include "content/backend/VantrelClient.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/time/ServerClock.h"
#include "engine/app/Screen.h"
#include "platform/BuildInfo.h"
#include "platform/Config.h"
#include "platform/Device.h"

namespace heartwick
{
namespace
{
constexpr double MinutesBetweenSignIns = 5;
constexpr std::size_t VersionIdentifierLength = 6;
constexpr std::string_view DeviceMethod = "device_id";
constexpr std::string_view GamesServicesMethod = "google_play";

void SetAuthMethod(std::string_view method)
{
    PlayerPrefs::SetString(VantrelClient::AuthMethodKey, method, true);
}

LoginHardwareInfo DescribeDevice()
{
    namespace Device = platform::Device;
    const Screen::Resolution screen = Screen::Current();
    // Memory is turned from mebibytes into bytes by the shift: 3 becomes 3145728. Resolution reads
    // like (1080,2400).
    return {.DeviceModel = Device::Model(),
            .DeviceType = std::string(Device::Kind),
            .OperatingSystem = Device::OperatingSystem(),
            .OperatingSystemFamily = std::string(Device::OperatingSystemFamily),
            .Memory = Device::MemoryMebibytes() << 20,
            .Resolution = fmt::format("({},{})", screen.Width, screen.Height),
            .Language = LoginHardwareInfo::GetSystemLanguage(),
            .GameLanguage = std::string(LoginHardwareInfo::LanguageCode(Settings::NextLanguage())),
            .PushAllowed = !Settings::NotificationsDisabled()};
}

// Such a reply says nothing about whether the account exists.
bool IsInconclusive(const LoginResponse& response)
{
    // PostAsync reports ServiceUnavailable for a login that failed on the way, and Post reports
    // UnknownError for an answer that does not parse.
    return response.FailedWith(VantrelError::ServiceUnavailable) || response.FailedWith(VantrelError::InMaintenance) ||
           response.FailedWith(VantrelError::UnknownError);
}
} // namespace

std::string LoginHardwareInfo::GetSystemLanguage()
{
    const std::string culture = SystemCulture().value_or("");
    return culture.empty() ? "unknown" : culture;
}

void VantrelClient::SetupVantrel()
{
    // Both flags count: ParkUntilSignedIn clears vantrelInitialized while LoggedIn may still be
    // true from the refused token.
    if (LoggedIn && vantrelInitialized)
        return;
    const DateTime now = Clock::UtcNow();
    // After an attempt at 12:00, a call at 12:04 compares it with 11:59 and returns; from 12:05 on
    // a new attempt starts.
    if (lastSignInAttempt > now.AddMinutes(-MinutesBetweenSignIns))
        return;

    // Noted before authenticating, so a second call made while this attempt runs returns above.
    lastSignInAttempt = now;
    vantrelInitialized = true;
    try
    {
        googlePlay->Authenticate({this, &VantrelClient::OnGooglePlayAuthCallback}, false);
    }
    catch (const std::exception& error)
    {
        Log::Error(error.what());
        FallbackLoginWithAndroid();
    }
}

void VantrelClient::OnGooglePlayAuthCallback(bool authSuccess)
{
    if (!authSuccess)
    {
        Log::Info("VantrelLogin: No google play support, so using unique device identifier.");
        FallbackLoginWithAndroid();
        return;
    }

    if (LinkedToGooglePlay())
    {
        Log::Info("VantrelLogin: Google play is the default login, skipped device id check.");
        LoginWithGamesServices({this, &VantrelClient::OnLogin});
    }
    else
    {
        Log::Info("VantrelLogin: Google play available.  Trying device identifier first.");
        // With false the service is asked not to create an account, so that OnDeviceProbed can
        // tell an existing one from none.
        LoginWithDevice(false, {this, &VantrelClient::OnDeviceProbed});
    }
    if (GameState::currentState)
        StartPlatformAchievements();
}

// Chooses among three outcomes: an unclear answer is published as it is, an existing account is
// linked to the games services, and a clear miss, by error or by id 0, leads to a games-services
// login that may create the account.
void VantrelClient::OnDeviceProbed(const LoginResponse& deviceLogin)
{
    // A second account made now would become the primary one, and strand the first.
    if (IsInconclusive(deviceLogin))
        OnLogin(deviceLogin);
    else if (!deviceLogin.Error && deviceLogin.VantrelId != 0)
        LinkAndPublish(deviceLogin);
    else
    {
        Log::Info("VantrelLogin: Device identifier didn't exist, making account with google play games.");
        LoginWithGamesServices({this, [this](const LoginResponse& response) {
                                    // Stored on success alone, so after a failure the next sign-in
                                    // tries the device again.
                                    if (!response.Error)
                                        SetAuthMethod(GamesServicesMethod);
                                    OnLogin(response);
                                }});
    }
}

void VantrelClient::LinkAndPublish(const LoginResponse& deviceLogin)
{
    Log::Info("VantrelLogin: User had existing account using device identifier.  Attempting to link accounts.");
    // The device login is published whether or not the link succeeds. After a failed link the
    // stored method is unchanged, so the next sign-in tries to link again.
    const auto onLinked = [this, deviceLogin](const VantrelDataResponse& link) {
        if (link.Error)
            Log::Info("VantrelLogin: Account link failed. " + ToString(link.Error->ErrorType));
        else
        {
            SetAuthMethod(GamesServicesMethod);
            Log::Info("VantrelLogin: Accounts linked successfully.");
            GameState::QueueSave();
        }
        OnLogin(deviceLogin);
    };
    // Linking needs a login, which holds here because Remember ran before the device login was
    // handed on.
    LinkGooglePlay({{}, googlePlay->GetAuthToken(), true}, {this, onLinked});
}

void VantrelClient::FallbackLoginWithAndroid()
{
    // No other login is left to try, so this one may create the account.
    LoginWithDevice(true, {this, &VantrelClient::OnLogin});
}

void VantrelClient::LoginWithDevice(bool createAccount, Reply<LoginResponse> reply)
{
    LoginWithAndroid({{.CreateAccount = createAccount}, platform::Device::UniqueId()}, std::move(reply));
}

void VantrelClient::LoginWithGamesServices(Reply<LoginResponse> reply)
{
    LoginWithGooglePlay({{.CreateAccount = true}, googlePlay->GetAuthToken()}, std::move(reply));
}

void VantrelClient::Introduce(LoginRequest& request)
{
    // A build hash of a1b2c3d4 is sent as a1b2c3; a shorter one is sent whole.
    request.VersionIdentifier = platform::BuildHash().substr(0, VersionIdentifierLength);
    Log::Guard("Describing the device", [&] { request.DeviceInfo = DescribeDevice(); });
}

// Any error signs the player out, with id 0 and an empty token. The token is set last, so
// listeners of OnAuthTokenChanged already see the matching LoggedIn and VantrelId.
void VantrelClient::Remember(const LoginResponse& response)
{
    LoggedIn = !response.Error;
    VantrelId = LoggedIn ? response.VantrelId : 0;
    SetAuthToken(LoggedIn ? response.AuthToken : "");
}

void VantrelClient::OnLogin(const LoginResponse& response)
{
    OnVantrelLogin.Force(response);
    // A default LoginTime means that it has not been set in this run; later sign-ins keep the
    // first time.
    if (LoginTime == DateTime{})
        Utilities::CheckCachedServerTime({this, [](bool) { LoginTime = Utilities::ServerTime(); }});
    // Runs after a failed sign-in too, so the game can load without the back-end.
    AllowGameLoad.Set(true);
}

bool VantrelClient::LinkedToGooglePlay()
{
    // Reads the local setting and does not ask the service. With nothing stored the device method
    // applies, and the answer is false.
    return PlayerPrefs::GetString(AuthMethodKey, DeviceMethod, true) == GamesServicesMethod;
}

void VantrelClient::AuthenticateWithGooglePlay(Callback<> onSuccess, Callback<> onFail, bool canPromptAlways)
{
    googlePlay->Authenticate({this, [=](bool signedIn) { (signedIn ? onSuccess : onFail)(); }}, canPromptAlways);
}

void VantrelClient::LinkGooglePlay(bool force, Callback<> onSuccess, Callback<VantrelError, const std::string&> onFail)
{
    // Reports success at once, even with force, without contacting the service.
    if (LinkedToGooglePlay())
    {
        Log::Info("Linker: Account already linked");
        onSuccess();
        return;
    }

    const auto onLinked = [=](const VantrelDataResponse& link) {
        if (link.Error)
        {
            Log::Info("Linker: Failure " + ToString(link.Error->ErrorType));
            onFail(link.Error->ErrorType, link.Entry("PlayerId"));
            return;
        }
        Log::Info("Linker: Success");
        SetAuthMethod(GamesServicesMethod);
        onSuccess();
    };
    // The games-services token is fetched inside this function, which runs once authentication has
    // succeeded.
    const auto link = [=, this] { LinkGooglePlay({{}, googlePlay->GetAuthToken(), force}, {this, onLinked}); };
    AuthenticateWithGooglePlay({this, link}, {this, [=] { onFail(VantrelError::NotAuthenticated, ""); }}, true);
}

void VantrelClient::LinkToAndroidDevice(bool force, Callback<> onSuccess, Callback<VantrelError> onFail)
{
    const auto onLinked = [=](const VantrelResponse& link) {
        if (link.Error)
            onFail(link.Error->ErrorType);
        else
            onSuccess();
    };
    // The stored sign-in method stays as it is, unlike after linking with Google Play.
    LinkAndroidDevice({{}, platform::Device::UniqueId(), force}, {this, onLinked});
}

void VantrelClient::UnlinkGooglePlay(Callback<bool> onComplete)
{
    // The games services are signed out before the service answers, and stay so if unlinking
    // fails. The stored method returns to the device on success alone.
    googlePlay->SignOut();
    const auto onUnlinked = [=](const VantrelResponse& unlink) {
        if (!unlink.Error)
            SetAuthMethod(DeviceMethod);
        onComplete(!unlink.Error);
    };
    UnlinkGooglePlay(UnlinkGooglePlayAccountRequest{}, {this, onUnlinked});
}

void VantrelClient::ResetAuthToken()
{
    // LoggedIn stays true, so the next operation is still sent, gets refused and is parked for the
    // new sign-in.
    SetAuthToken(platform::GetConfig().PlaceholderToken);
    // A date long past lifts the five-minute wait, so SetupVantrel can start that sign-in right
    // away.
    lastSignInAttempt = DateTime::FromDate(2020, 1, 1);
}
} // namespace heartwick
