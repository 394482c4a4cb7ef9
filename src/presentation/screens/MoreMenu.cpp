/*
 * Carries out the More menu's actions on the popups of the current hub. Coupons take the longest
 * path: RedeemCoupon sends the code, OnCouponReply sorts the reply, and after a success the
 * inventory is consumed and OnCouponApplied closes the popup or says that nothing came. Sharing
 * runs as a task on the hub, and the achievements button waits for a connection check. Replies can
 * come after the scene has moved on, so later steps look up the hub again instead of keeping it.
 */
#include "presentation/screens/MoreMenu.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Translations.h"
#include "core/format/Text.h"
#include "core/hub/CouponCode.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "engine/app/Application.h"
#include "engine/ui/TextField.h"
#include "platform/GamesServices.h"
#include "platform/ShareSheet.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/toasts/Notifications.h"
#include "presentation/widgets/FeedbackPopup.h"

namespace heartwick::MoreMenu
{
namespace
{

using Translations::GetTranslation;

constexpr int FollowRewardDiamonds = 10;
constexpr const char* FollowRewardKey = "AndroidReward";

std::string PlayerId()
{
    // Upper-case hexadecimal, so 255 reads "FF". The copied id and the one on the panel both come
    // from here and can't differ.
    return fmt::format("{:X}", VantrelClient::VantrelId);
}

// The coupon's goods are in the inventory now. One that gave nothing says so, and the popup stays to show it; an
// inventory that could not be read will bring them later.
void OnCouponApplied(Node& popup, VantrelIntegration::InventoryNews news)
{
    // The player may have closed the popup while the inventory was read. The dialog is then left
    // hidden, so it doesn't greet him at the next opening.
    if (news == VantrelIntegration::InventoryNews::Nothing)
        popup.At("Empty Dialog").SetActive(popup.ActiveSelf());
    else
        popup.SetActive(false);
}

void OnCouponReply(Node& popup, const VantrelResponse& reply)
{
    TextField& field = popup.At<TextField>("Dialog/InputField");
    // RedeemCoupon disabled this button. It is enabled again before the reply is sorted, so that
    // every outcome allows another try.
    popup.At<Button>("Dialog/Accept Button").SetInteractable(true);
    if (!reply.Error)
    {
        field.SetText("");
        VantrelIntegration::ConsumeVantrelInventory(
            {&popup, [&popup](VantrelIntegration::InventoryNews news) { OnCouponApplied(popup, news); }});
    }
    else if (reply.FailedWith(VantrelError::CouponAlreadyUsed))
    {
        popup.At("Error Dialog").SetActive(true);
    }
    else
    {
        // Any other error replaces the typed code with the error's name, and the popup stays open.
        field.SetText(ToString(reply.Error->ErrorType));
    }
}

AsyncTask ShareScreen()
{
    // The picture is taken only once the frame is fully drawn.
    co_await EndOfFrame{};
    const std::filesystem::path picture = platform::ShareCacheFolder() / "sharedImage.png";
    std::optional<std::filesystem::path> kept;
    if (Application::SaveScreenshot(picture))
        kept = platform::Share(picture, "Playing Heartwick!");

    // The path stays empty if the screenshot fails, in which case sharing isn't tried, or if
    // sharing yields no path. Both end in the failure text.
    const std::string outcome =
        kept ? Format(GetTranslation("ui_share_saved", "Your picture is ready to share. You can find it at\n{0}"),
                      kept->string())
             : GetTranslation("ui_share_failed", "The picture could not be saved.");
    FeedbackPopup::Show(FeedbackPopupData().SetText(GetTranslation("ui_share_title", "Share"), outcome));
}

void ShowAchievementsButton(bool isConnected)
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    const bool signedIn = platform::GamesServices::IsSignedIn();
    Button& button = hub->At<Button>("Popups/More/More Panel/Show Achievements");
    // Sign-in decides whether the button is seen, and the connection whether it can be pressed: a
    // signed-in player who is offline sees it disabled.
    button.SetInteractable(isConnected && signedIn);
    button.GetNode().SetActive(signedIn);
}

} // namespace

void RedeemCoupon()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    Node& popup = hub->At("Popups/More/Redeem Coupon Popup");
    Trigger& acknowledge = popup.At<Button>("Error Dialog/Accept Button").OnClick;
    // The same button is wired at each redemption, so the earlier listener must go, or one press
    // would run the handler several times.
    acknowledge.RemoveAllListeners();
    acknowledge.AddListener(&popup, [&popup] {
        popup.At("Error Dialog").SetActive(false);
        popup.SetActive(false);
        if (const Ref<GameState> current = GameState::currentState)
            current->At<SettingsUI>("Popups/Settings Popup").Init();
    });
    // Stays disabled until OnCouponReply, so a second press can't send the same code while the
    // first is under way.
    popup.At<Button>("Dialog/Accept Button").SetInteractable(false);

    RedeemCouponRequest request;
    request.CouponCode = NormalizeCouponCode(popup.At<TextField>("Dialog/InputField").Text());
    // Each character as its 16-bit code, so that a code that the back-end doesn't know can be told apart from one
    // that merely looks like it.
    const std::vector<std::uint16_t> units = engine::ToUtf16Units(request.CouponCode);
    for (std::size_t index = 0; index < units.size(); ++index)
        Log::Info("CouponCode[{0}] = {1}", index, units[index]);
    VantrelClient::Instance().RedeemCoupon(
        std::move(request), {&popup, [&popup](const VantrelResponse& reply) { OnCouponReply(popup, reply); }});
}

void Share()
{
    if (const Ref<GameState> hub = GameState::currentState)
        hub->StartTask(ShareScreen());
}

void CopyPlayerId()
{
    Application::SetClipboardText(PlayerId());
    Notifications::AddNotification(Notifications::NotificationType::Message, "QMS ID was copied to your clipboard!",
                                   "uielement_560");
}

void AwardFollowReward()
{
    if (PlayerPrefs::GetInt(FollowRewardKey) == 1)
        return;
    // The flag is set before the diamonds are paid, so a further call finds 1 and pays nothing.
    PlayerPrefs::SetInt(FollowRewardKey, 1);
    Utilities::AwardDiamonds(FollowRewardDiamonds);
}

void RefreshMobileButtons()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    hub->Show("Popups/More/Login Button", !VantrelClient::LoggedIn);
    hub->Show("Popups/More/Save Button", VantrelClient::LoggedIn);
    hub->Show("Popups/More/Load Button", VantrelClient::LoggedIn);
    // The three buttons above follow the sign-in at once; this one changes only when the check has
    // answered, with either result.
    Utilities::CheckConnection({hub.Pointer(), [] { ShowAchievementsButton(true); }},
                               {hub.Pointer(), [] { ShowAchievementsButton(false); }});
}

void ShowPlayerId()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    Utilities::CheckCachedServerTime();
    RefreshMobileButtons();
    hub->At<Label>("Popups/More/More Panel/QMS ID")
        .SetText(VantrelClient::LoggedIn ? "<b>QMS ID:</b> " + PlayerId() : "Login Failure");
}

} // namespace heartwick::MoreMenu
