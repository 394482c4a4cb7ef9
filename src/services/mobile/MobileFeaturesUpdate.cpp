/*
 * Looks for a newer version in the app store and leads the player through installing it.
 * ShowUpdateForType starts a task on the game state, which fetches the update information and
 * picks one of two ways. A mandatory update runs as an immediate one and ends in quitting the
 * game, whatever the player answers. An optional one downloads while the game goes on, and a popup
 * then asks whether to install it.
 */
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "core/values/DeveloperFeed.h"
#include "engine/app/Application.h"
#include "platform/AppStore.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "presentation/widgets/FeedbackPopup.h"

namespace heartwick::MobileFeaturesUtil
{
namespace
{
using platform::AppStore;

constexpr float DeveloperPopupSeconds = 10;

void Tell(std::string title, std::string content)
{
    FeedbackPopup::Show({std::move(title), std::move(content)});
}

// A tap on the background doesn't close this popup, so the player has to choose a button. Without
// onNo, the No button has no action of its own.
void Ask(std::string title, std::string content, Callback<> onYes, Callback<> onNo = {})
{
    FeedbackPopup::Show({.Title = std::move(title),
                         .Content = std::move(content),
                         .BackgroundDismissable = false,
                         .YesButtonAction = std::move(onYes),
                         .NoButtonAction = std::move(onNo)});
}

std::string Reason(const AppStore::Error& error)
{
    return "Reason:\n\n" + error.Name;
}

AsyncTask CompleteUpdate()
{
    AppStore::Answer answer;
    co_await AppStore::Current().CompleteUpdate(answer);
    // The popup that asked is hidden after its action has run, and would take this message with it.
    co_await NextFrame{};
    if (answer.Failure)
        Tell("Could not update!", Reason(*answer.Failure));
}

// Reached both from a download that has just finished and from one that an earlier check left
// behind.
void PromptToComplete()
{
    Ask("Update is ready to be installed!", "Would you like to update the game now?",
        {Static, [] { GameState::currentState->StartTask(CompleteUpdate()); }});
}

// A download still under way is left alone without a message. A status other than that or
// Downloaded is shown on test devices only.
void ResumeFlexibleUpdate(AppStore::UpdateStatus status)
{
    if (status == AppStore::UpdateStatus::Downloaded)
        PromptToComplete();
    else if (status != AppStore::UpdateStatus::Downloading && VantrelIntegration::IsTestDevice())
        Tell("Error: resuming the update!", fmt::format("Status:\n\n{}", EnumName(status)));
}

AsyncTask StartFlexibleUpdate()
{
    AppStore::Answer answer;
    co_await AppStore::Current().StartUpdate(AppStore::UpdateKind::Flexible, answer);
    // A player who refuses an optional update isn't told of it as an error; other failures are
    // shown with their reason.
    if (answer.Status == AppStore::UpdateStatus::Downloaded)
        PromptToComplete();
    else if (answer.Failure && answer.Failure->Code != AppStore::Error::UserRefused)
        Tell("Could not update!", Reason(*answer.Failure));
}

// The store has to be opened first, since quitting ends the game.
void LeaveForTheStore()
{
    OpenMobileStore();
    Application::Quit();
}

// Both popups here quit the game on either button; Yes opens the store page before that. A refusal
// gets its own text, because it is the player's choice and not an error.
AsyncTask StartImmediateUpdate()
{
    AppStore::Answer answer;
    co_await AppStore::Current().StartUpdate(AppStore::UpdateKind::Immediate, answer);
    if (!answer.Failure)
        Application::Quit();
    else if (answer.Failure->Code == AppStore::Error::UserRefused)
        Ask("Mandatory Update!", "You need to update to keep playing the game.\nWould you like to update now?",
            {Static, &LeaveForTheStore}, {Static, &Application::Quit});
    else
        Ask("Something went wrong!", Reason(*answer.Failure), {Static, &LeaveForTheStore},
            {Static, &Application::Quit});
}

void ReportToDeveloper(const AppStore::Answer& info)
{
    if (!info.Update)
    {
        Log::Info("AppUpdateInfo is null.");
        return;
    }
    DeveloperFeed::Noted.Invoke({"AppUpdateStatus", EnumName(info.Status), DeveloperPopupSeconds});
    DeveloperFeed::Noted.Invoke({"UpdateAvailability", EnumName(*info.Update), DeveloperPopupSeconds});
    if (info.Update == AppStore::Availability::UpdateNotAvailable)
        Log::Info("No Update Available: {}", EnumName(*info.Update));
}

AsyncTask DoCheckForAndroidUpdates(UpdateSettings setting)
{
    AppStore::Answer info;
    co_await AppStore::Current().GetUpdateInfo(info);
    // When the store gives no answer the check ends quietly, even for a mandatory update, and the
    // player can go on.
    if (info.Failure)
        co_return;
    if (VantrelIntegration::IsTestDevice())
        ReportToDeveloper(info);
    // An empty Update equals no availability value, so it needs its own test; without it the check
    // would go on to start an update.
    if (!info.Update || info.Update == AppStore::Availability::UpdateNotAvailable)
        co_return;

    // Mandatory is tested first, so it starts an immediate update even while a flexible one is in
    // progress.
    if (setting == UpdateSettings::Mandatory)
        co_await StartImmediateUpdate();
    else if (info.Update == AppStore::Availability::UpdateInProgress)
        ResumeFlexibleUpdate(info.Status);
    else
        co_await StartFlexibleUpdate();
}
} // namespace

void ShowUpdateForType(UpdateSettings updateSetting)
{
    // Settings other than these two start no check.
    const bool asks = updateSetting == UpdateSettings::Optional || updateSetting == UpdateSettings::Mandatory;
    if (asks && GameState::currentState)
        GameState::currentState->StartTask(DoCheckForAndroidUpdates(updateSetting));
}
} // namespace heartwick::MobileFeaturesUtil
