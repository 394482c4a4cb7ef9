// The copy of the save that the back-end keeps, and the back-end's maintenance notice.

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "game/Hub.h"
#include "game/LoadSave.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace heartwick
{
namespace
{

// CloudSave compares this with Clock::TimeSinceSceneLoad, so the wait counts from the last call
// that got past the throttle, whether or not that call uploaded anything.
constexpr double ShortestSecondsBetweenUploads = 60;
constexpr double InMaintenanceCheckInterval = 900;
constexpr float SaveButtonRestSeconds = 5;
constexpr const char* SaveButton = "Popups/More/Save Button";
constexpr const char* MigrationPopup = "Popups/Save Migration Popup";

// Set from the start of a new game until it is known that the cloud holds no older one which the player wants back.
// It is saved because he may start offline, or quit before he has answered.
constexpr const char* CloudUncheckedKey = "DO-NOT-BACKUP_cloud_unchecked";

// A missing key reads as 0, so a save that never had the flag counts as checked and may upload.
bool IsCloudUnchecked()
{
    return PlayerPrefs::GetInt(CloudUncheckedKey, 0, true) == 1;
}

void SetCloudUnchecked(bool unchecked)
{
    PlayerPrefs::SetInt(CloudUncheckedKey, unchecked ? 1 : 0, true);
    GameState::QueueSave();
}

} // namespace

void Hub::CloudSave(bool notify)
{
    // The upload exports PlayerPrefs, so changes still queued must reach the store first. This
    // happens even when the throttle below then returns.
    if (queueSave)
        SaveNow();
    if (Clock::TimeSinceSceneLoad() - lastCloudSave < ShortestSecondsBetweenUploads)
        return;
    lastCloudSave = Clock::TimeSinceSceneLoad();
    if (Settings::DisableCloudBackup() || IsCloudUnchecked())
        return;

    // While a first request is still out, UpdateCloudSession finds SessionId 0 and returns. This
    // upload is then skipped and no second session is requested.
    if (VantrelClient::Instance().SessionId != 0 || requestedSessionId)
        UpdateCloudSession(notify);
    else
        DoVantrelInitialRequest(
            {this, [this, notify](const GetDynamoUserSessionResponse&) { UpdateCloudSession(notify); }});
}

void Hub::UpdateCloudSession(bool notify)
{
    VantrelClient& client = VantrelClient::Instance();
    // This also covers a session reply that came without an id. UniverseReady is false from
    // PrepareReset on, so a store that a reset is changing is not exported.
    if (client.SessionId == 0 || !UniverseReady.Value())
        return;
    UpdateUserSessionRequest request;
    request.SessionID = client.SessionId;
    request.Session = PlayerPrefs::Export();
    const auto onReply = [notify](const UpdateUserSessionResponse& reply) {
        if (notify && !reply.Error)
            LoadSave::AnnounceSaved();
    };
    client.UpdateDynamoUserSession(std::move(request), {this, onReply});
    // Any call tells the client whether there is maintenance, so the poll can wait.
    inMaintenanceNextCheck = Clock::Time() + InMaintenanceCheckInterval;
}

void Hub::DoVantrelInitialRequest(Callback<const GetDynamoUserSessionResponse&> callback)
{
    // Set before the request goes out, so that CloudSave and CheckSave see it while the reply is
    // pending.
    requestedSessionId = true;
    // The callback is captured by copy because the reply may come after this method has returned.
    // It also runs on an error, so callers must test the reply or the SessionId themselves.
    const auto onReply = [callback](const GetDynamoUserSessionResponse& reply) {
        if (!reply.Error)
            Log::Info("Got session: {}", VantrelClient::Instance().SessionId);
        callback(reply);
    };
    VantrelClient::Instance().GetDynamoUserSession({}, {this, onReply});
}

void Hub::LookForOlderGame(bool isNewPlayer)
{
    // The flag holds back CloudSave, so that a fresh game cannot overwrite an older one in the
    // cloud. It is saved, so a later start with isNewPlayer false still listens for the login
    // below.
    if (isNewPlayer && VantrelClient::Instance().SessionId == 0)
        SetCloudUnchecked(true);
    if (IsCloudUnchecked())
        VantrelIntegration::VantrelLoaded.AddListener(this, &Hub::CheckSave);
}

// For a new player the session request also finds out whether there is a game to restore.
void Hub::CheckSave(bool loggedIn)
{
    // The listener stays after a failed login, so a later successful one still gets here.
    if (!loggedIn)
        return;
    VantrelIntegration::VantrelLoaded.RemoveListener(this, &Hub::CheckSave);
    if (VantrelClient::Instance().SessionId != 0 || requestedSessionId)
        return;
    // A found save leaves the flag set until the player answers, and notifications wait too. An
    // empty reply clears the flag. An error keeps it, so uploads stay held back.
    const auto onReply = [this](const GetDynamoUserSessionResponse& reply) {
        if (!reply.Error && !reply.Session.empty())
        {
            VantrelIntegration::SetMigrationSave(reply.Session);
            Show(MigrationPopup);
            return;
        }
        if (!reply.Error)
            SetCloudUnchecked(false);
        MobileNotificationsManager::Init();
    };
    DoVantrelInitialRequest({this, onReply});
}

void Hub::RestoreSaveFromVantrel()
{
    VantrelIntegration::LoadMigrationSave();
}

void Hub::BackupNonMigratedSave()
{
    VantrelIntegration::BackupNonMigratedSave();
    // The player has chosen the current game, so uploads may start, and the notifications that
    // CheckSave put off are set up below.
    SetCloudUnchecked(false);
    Show(MigrationPopup, false);
    MobileNotificationsManager::Init();
}

void Hub::LoadGameFromVantrel()
{
    VantrelIntegration::LoadSaveFromUserData();
}

void Hub::Export()
{
    exportDisable = SaveButtonRestSeconds;
    At<Button>(SaveButton).SetInteractable(false);
    if (VantrelClient::LoggedIn)
        LoadSave::VantrelExportToSlot(true);
    Show("Popups/Save Game Dialog", false);
}

void Hub::RearmSaveButton()
{
    // Without this return the test at the end would hold on every frame after the countdown, and
    // would enable the button each time.
    if (exportDisable <= 0)
        return;
    // With 0.01 seconds left and a frame of 0.02, this falls to -0.01 and the button comes back
    // once.
    exportDisable -= Clock::DeltaTime();
    if (exportDisable <= 0)
        At<Button>(SaveButton).SetInteractable(true);
}

void Hub::ShowSignIn()
{
    VantrelClient::Instance().SetupVantrel();
}

// A false value hides the notification but leaves an open dialog alone.
void Hub::InMaintenance(bool value)
{
    Show("Top UI/Maintenance Notification", value);
    if (value)
        Show("Popups/Maintenance Dialog");
}

void Hub::CheckInMaintenance()
{
    if (Clock::Time() <= inMaintenanceNextCheck)
        return;
    // The next check is booked before the calls, so a slow or failed reply does not cause another
    // one on the next frame.
    inMaintenanceNextCheck = Clock::Time() + InMaintenanceCheckInterval;
    if (!VantrelClient::LoggedIn)
        VantrelClient::Instance().SetupVantrel();
    VantrelClient::Instance().InMaintenanceCheck();
}

} // namespace heartwick
