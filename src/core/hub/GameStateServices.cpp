// What the hub does for the More menu, and its wiring to the back-end and the platform's services.

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/CouponCode.h"
#include "core/hub/FeedbackPopupData.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "core/time/ServerClock.h"
#include "engine/app/Application.h"
#include "engine/ui/TextField.h"
#include "platform/GamesServices.h"
#include "platform/ShareSheet.h"
#include "core/data/Translations.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/toasts/Notifications.h"
#include "progression/achievements/MobileAchievements.h"
#include "romance/character/Girl.h"
#include "services/ads/AdManager.h"
#include "services/ads/Adwatch.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

// Upper-case hexadecimal without prefix or padding, so an id of 255 reads "FF".
std::string PlayerId()
{
    return fmt::format("{:X}", VantrelClient::VantrelId);
}

// Ends what RedeemCoupon began. The accept button is enabled again before the outcome is looked
// at, so no branch can leave it locked. Success collects the inventory and closes the popup; a
// used coupon opens the error dialog, whose button closes both; any other error puts its name into
// the input field and leaves the popup open.
void OnCouponReply(Node& popup, const VantrelResponse& reply)
{
    TextField& field = popup.At<TextField>("Dialog/InputField");
    popup.At<Button>("Dialog/Accept Button").SetInteractable(true);
    if (!reply.Error)
    {
        VantrelIntegration::ConsumeVantrelInventory();
        field.SetText("");
        popup.SetActive(false);
    }
    else if (reply.FailedWith(VantrelError::CouponAlreadyUsed))
    {
        popup.At("Error Dialog").SetActive(true);
    }
    else
    {
        field.SetText(ToString(reply.Error->ErrorType));
    }
}

AsyncTask ShareScreen(Ref<GameState> hub)
{
    // The picture is taken once the frame has been drawn, not halfway through it.
    co_await EndOfFrame{};
    const std::filesystem::path picture = platform::ShareCacheFolder() / "sharedImage.png";
    // Stays empty if either the screenshot or the sharing fails, so both cases end in the same
    // failure message.
    std::optional<std::filesystem::path> kept;
    if (Application::SaveScreenshot(picture))
        kept = platform::Share(picture, "Playing Heartwick!");

    const std::string outcome =
        kept ? Format(GetTranslation("ui_share_saved", "Your picture is ready to share. You can find it at\n{0}"),
                      kept->string())
             : GetTranslation("ui_share_failed", "The picture could not be saved.");
    hub->ShowFeedbackPopup(FeedbackPopupData().SetText(GetTranslation("ui_share_title", "Share"), outcome));
}

} // namespace

void GameState::InitializeMobile()
{
    try
    {
        // Subscribes before the set-up starts, so that a login it leads to already has its
        // listener.
        VantrelIntegration::SubscribeToLogin();
        VantrelClient::Instance().SetupVantrel();
    }
    catch (const std::exception& error)
    {
        ShowError(std::string("Error: ") + error.what());
    }
}

void GameState::OnAdsInitialized(bool initialized)
{
    // A failed start keeps the listener, so a later successful one is still handled. Success
    // removes it, and the buttons are then set up once.
    if (!initialized)
        return;
    AdManager::OnInitialized.RemoveListener(this, &GameState::OnAdsInitialized);
    // One condition is enough: rules without a guide, a love level above 1 for this character, or
    // a tutorial that has begun.
    AdManager::SetAdButtons(!Universe::Rules().HasGuide || Girl::GetLove(GirlName::Dado) > 1 ||
                            TutorialProgress::Saved().HasBegun());
    Adwatch::CheckUpdateAdState();
}

void GameState::RedeemCoupon()
{
    Node& popup = At("Popups/More/Redeem Coupon Popup");
    Trigger& acknowledge = popup.At<Button>("Error Dialog/Accept Button").OnClick;
    // This runs for each attempt, so without the removal every earlier attempt would leave another
    // listener on the button.
    acknowledge.RemoveAllListeners();
    acknowledge.AddListener(&popup, [this, &popup] {
        popup.At("Error Dialog").SetActive(false);
        popup.SetActive(false);
        At<SettingsUI>("Popups/Settings Popup").Init();
    });
    // Locked while the request is out, so that a second press cannot send the code twice.
    // OnCouponReply unlocks it.
    popup.At<Button>("Dialog/Accept Button").SetInteractable(false);

    RedeemCouponRequest request;
    request.CouponCode = NormalizeCouponCode(popup.At<TextField>("Dialog/InputField").Text());
    VantrelClient::Instance().RedeemCoupon(
        std::move(request), {&popup, [&popup](const VantrelResponse& reply) { OnCouponReply(popup, reply); }});
}

void GameState::Share()
{
    StartTask(ShareScreen(this));
}

void GameState::InitAchievements()
{
    if (platformAchievements)
        return;
    try
    {
        // Assigned before Init runs, so an exception from Init would leave an object that is not
        // ready. The handler drops it again, which lets a later call retry and makes the other
        // achievement methods do nothing meanwhile.
        platformAchievements = std::make_shared<MobileAchievements>();
        platformAchievements->Init();
    }
    catch (const std::exception& error)
    {
        platformAchievements.reset();
        Log::Error("InitAchievements: {}", error.what());
    }
}

void GameState::OnAchievementsLoaded(const std::string& achievementsJson)
{
    if (platformAchievements)
        platformAchievements->OnAchievementsLoaded(achievementsJson);
}

void GameState::OnAchievementsLoadedError(const std::string& error)
{
    Log::Error("Error loading achievements: {}", error);
}

void GameState::CheckAchievements()
{
    // Needs a signed-in player as well as the object; ShowAchievements asks only for the object.
    if (platformAchievements && platform::GamesServices::IsSignedIn())
        platformAchievements->CheckAchievements();
}

void GameState::ShowAchievements()
{
    if (platformAchievements)
        platformAchievements->ShowAchievements();
}

void GameState::CheckUpdateMobileButtons()
{
    UpdateLoginLoadSaveButtons();
    // The button is set by whichever callback runs, so its state may still be the old one when
    // this returns.
    Utilities::CheckConnection({this, [this] { UpdateShowAchievementsButton(true); }},
                               {this, [this] { UpdateShowAchievementsButton(false); }});
}

void GameState::UpdateShowAchievementsButton(bool isConnected)
{
    const bool signedIn = platform::GamesServices::IsSignedIn();
    Button& button = At<Button>("Popups/More/More Panel/Show Achievements");
    // Signed in but offline, the button is visible and cannot be pressed. Signed out, it is hidden
    // whatever the connection.
    button.SetInteractable(isConnected && signedIn);
    button.GetNode().SetActive(signedIn);
}

void GameState::ShowVantrelID()
{
    Utilities::CheckCachedServerTime();
    CheckUpdateMobileButtons();
    At<Label>("Popups/More/More Panel/QMS ID")
        .SetText(VantrelClient::LoggedIn ? "<b>QMS ID:</b> " + PlayerId() : "Login Failure");
}

void GameState::CopyPlayfabID()
{
    // Copies the bare id, without the label that ShowVantrelID puts before it.
    Application::SetClipboardText(PlayerId());
    Notifications::AddNotification(Notifications::NotificationType::Message, "QMS ID was copied to your clipboard!",
                                   "uielement_560");
}

} // namespace heartwick
