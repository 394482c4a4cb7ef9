/*
 * Enters the presentation layer's components into the registry, each under a string name, and ties
 * named actions to the methods that carry them out. RegisterPresentation is the way in: it joins
 * the shows to the back-end, then runs one helper for each group of components. Scenes refer to
 * these strings, not to the C++ names, so a class or method can be renamed freely, but a changed
 * string needs the scenes changed with it. Actions sit either on a component's entry or on the
 * registry itself, under a full dotted name.
 */
#include "content/packages/DownloadContent.h"
#include "engine/scene/Registry.h"
#include "presentation/BackEndShows.h"
#include "presentation/language/LanguageSelectors.h"
#include "presentation/language/LocalizedNumber.h"
#include "presentation/language/LocalizedText.h"
#include "presentation/motion/AnimatedEnable.h"
#include "presentation/motion/FadeOnLoad.h"
#include "presentation/motion/NotificationAnimator.h"
#include "presentation/motion/OnEnableEffect.h"
#include "presentation/motion/Pulsing.h"
#include "presentation/motion/Wiggle.h"
#include "presentation/navigation/BackButtonController.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/navigation/DialogQueue.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/screens/Credits.h"
#include "presentation/screens/GraphicSettingsHandler.h"
#include "presentation/screens/MoreMenu.h"
#include "presentation/screens/PurchasePopups.h"
#include "presentation/screens/SafeArea.h"
#include "presentation/screens/ScreenFitters.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/screens/TitleScreen.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "presentation/widgets/ButtonEnabler.h"
#include "presentation/widgets/ButtonFeedback.h"
#include "presentation/widgets/ButtonToggle.h"
#include "presentation/widgets/CheckBox.h"
#include "presentation/widgets/DropdownFixController.h"
#include "presentation/widgets/Fader.h"
#include "presentation/widgets/FeedbackPopup.h"
#include "presentation/widgets/MatchAlpha.h"
#include "presentation/widgets/ParticleLayer.h"
#include "presentation/widgets/Scroll.h"
#include "presentation/widgets/Slider.h"
#include "presentation/widgets/TouchParticles.h"

namespace heartwick
{
namespace
{

// Adds the panels, the back button and the dialog queue, and lets the content layer put up its
// download popup.
void RegisterNavigation(Registry& registry)
{
    // Add returns the component's entry, and each Action adds to that entry and returns it, so the
    // whole chain belongs to PanelScript. A new panel button needs its line here before a scene
    // can name it.
    registry.Add<PanelScript>("PanelScript")
        .Action("ClickGirl", &PanelScript::ClickGirl)
        .Action("ClickJob", &PanelScript::ClickJob)
        .Action("ClickHobby", &PanelScript::ClickHobby)
        .Action("ClickSkill", &PanelScript::ClickSkill)
        .Action("ClickAchievement", &PanelScript::ClickAchievement)
        .Action("ClickReset", &PanelScript::ClickReset)
        .Action("ClickGoals", &PanelScript::ClickGoals)
        .Action("ClickTexts", &PanelScript::ClickTexts)
        .Action("ClickLTE", &PanelScript::ClickLTE)
        .Action("ClickMore", &PanelScript::ClickMore)
        .Action("ClickStore", &PanelScript::ClickStore)
        .Action("ClickHardCurrency", &PanelScript::ClickHardCurrency)
        .Action("ClickDiamonds", &PanelScript::ClickDiamonds)
        .Action("ClickPESCurrency", &PanelScript::ClickPESCurrency)
        .Action("ClickPESBundles", &PanelScript::ClickPESBundles)
        .Action("ClickTimeblocks", &PanelScript::ClickTimeblocks)
        .Action("ClickSpeedBoosts", &PanelScript::ClickSpeedBoosts)
        .Action("ClickTimeSkips", &PanelScript::ClickTimeSkips)
        .Action("ClickLTEBundles", &PanelScript::ClickLTEBundles)
        .Action("ClickPhoneBundles", &PanelScript::ClickPhoneBundles)
        .Action("ClickValueBundles", &PanelScript::ClickValueBundles)
        .Action("ClickBundles", &PanelScript::ClickBundles)
        .Action("ClickBasicBundles", &PanelScript::ClickBasicBundles)
        .Action("ClickFullVA", &PanelScript::ClickFullVA)
        .Action("ClickOutfits", &PanelScript::ClickOutfits);
    // Scenes can lock and unlock the view through these names as well as pop it, so a lock set by
    // one scene action relies on another to undo it.
    registry.Add<BackButtonController>("BackButtonController")
        .Action("Pop", &BackButtonController::Pop)
        .Action("LockView", &BackButtonController::LockView)
        .Action("UnlockView", &BackButtonController::UnlockView);
    registry.Add<BackButtonView>("BackButtonView");
    registry.Add<DialogQueue>("DialogQueue");
    // The download code lies below this layer and can't call the dialog queue itself, so it asks
    // through a request that is answered here. The popup joins the queue with the Download turn
    // instead of being shown directly.
    DownloadContent::Present.Answer([](Node& popup) { DialogQueue::Open(popup, DialogTurn::Download); });
}

// Most widgets need only their name, as they offer scenes nothing to call; ButtonToggle and
// CheckBox also bring an action.
void RegisterWidgets(Registry& registry)
{
    registry.Add<ButtonAudio>("ButtonAudio");
    registry.Add<ButtonEnabler>("ButtonEnabler");
    registry.Add<ButtonScale>("ButtonScale");
    registry.Add<ButtonScaleDown>("ButtonScaleDown");
    registry.Add<ButtonToggle>("ButtonToggle").Action("SetImage", &ButtonToggle::SetImage);
    registry.Add<CheckBox>("CheckBox").Action("ToggleCheck", &CheckBox::ToggleCheck);
    registry.Add<DropdownFixController>("DropdownFixController");
    registry.Add<Fader>("Fader");
    registry.Add<MatchAlpha>("MatchAlpha");
    registry.Add<ParticleLayer>("ParticleLayer");
    registry.Add<Scroll>("Scroll");
    registry.Add<Slider>("Slider");
    registry.Add<TouchParticles>("TouchParticles");
    // The scenes name the main scene's popups by the hub.
    registry.Action("GameState.CloseConfirmPurchasePopup", &PurchasePopups::CloseConfirmation);
    // Both popup actions are added to the registry itself, not to a component's entry. The part
    // before the dot is simply part of the name: no component called GameState is added here.
    registry.Action("GameState.HideFeedbackPopup", &FeedbackPopup::Hide);
}

// Adds the components that animate nodes. Only the two wiggles can be switched by name from a
// scene.
void RegisterMotion(Registry& registry)
{
    registry.Add<AnimatedEnable>("AnimatedEnable");
    registry.Add<FadeOnLoad>("FadeOnLoad");
    registry.Add<NotificationAnimator>("NotificationAnimator");
    registry.Add<OnEnableEffect>("OnEnableEffect");
    registry.Add<OnEnableEffectChild>("OnEnableEffectChild");
    registry.Add<Pulsing>("Pulsing");
    registry.Add<UIPulse>("UIPulse");
    // Wiggle and Wiggle2 use the same action names without a clash, since each pair is added to
    // its own component's entry.
    registry.Add<Wiggle>("Wiggle").Action("Enable", &Wiggle::Enable).Action("Disable", &Wiggle::Disable);
    registry.Add<Wiggle2>("Wiggle2").Action("Enable", &Wiggle2::Enable).Action("Disable", &Wiggle2::Disable);
}

// Adds the language pickers, the localized texts and numbers, and the two sound components.
void RegisterLanguageAndSound(Registry& registry)
{
    registry.Add<LanguageDropdownSelector>("LanguageDropdownSelector");
    registry.Add<LanguageSelector>("LanguageSelector");
    registry.Add<LocalizedNumber>("LocalizedNumber");
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<Audio>("Audio");
    registry.Add<Voiceover>("Voiceover");
    // The last argument repeats the name that LocalizedText was added under above, so the two
    // strings have to change together.
    registry.Shorthand("Label", "key", "LocalizedText");
}

// Adds the full screens, the settings dialogs and the components that fit a layout to the display,
// then the More menu's actions.
void RegisterScreens(Registry& registry)
{
    registry.Add<Credits>("Credits").Action("Skip", &Credits::Skip);
    registry.Add<GraphicSettingsHandler>("GraphicSettingsHandler")
        .Action("Reset", &GraphicSettingsHandler::Reset)
        .Action("Cancel", &GraphicSettingsHandler::Cancel);
    // A separate component from GraphicSettingsHandler, with actions of its own: OnPlay and OnQuit
    // here, Reset and Cancel there.
    registry.Add<ResolutionDialogController>("ResolutionDialogController")
        .Action("OnPlay", &ResolutionDialogController::OnPlay)
        .Action("OnQuit", &ResolutionDialogController::OnQuit);
    registry.Add<SafeArea>("SafeArea");
    registry.Add<SafeAreaElement>("SafeAreaElement");
    registry.Add<TallAspectScaler>("TallAspectScaler");
    registry.Add<UiSafeArea>("UiSafeArea");
    registry.Add<UIRatioScaler>("UIRatioScaler");
    registry.Add<SettingsUI>("SettingsUI")
        .Action("OnOK", &SettingsUI::OnOK)
        .Action("OnCancel", &SettingsUI::OnCancel)
        .Action("MuteMusic", &SettingsUI::MuteMusic)
        .Action("MuteSound", &SettingsUI::MuteSound)
        .Action("MuteVoice", &SettingsUI::MuteVoice)
        .Action("VerifyNSFWPatch", &SettingsUI::VerifyNSFWPatch);
    // Registers the links to the terms and the policy apart from their acceptance, so that opening
    // a text doesn't accept it.
    registry.Add<TitleScreen>("TitleScreen")
        .Action("OpenTermsOfUse", &TitleScreen::OpenTermsOfUse)
        .Action("OpenPrivacyPolicy", &TitleScreen::OpenPrivacyPolicy)
        .Action("AcceptTermsAndPolicy", &TitleScreen::AcceptTermsAndPolicy);
    // The More menu's buttons go by the hub's name in the scenes.
    registry.Action("GameState.AwardAndroidReward", &MoreMenu::AwardFollowReward);
    // Action and method names differ here: a scene's "GameState.CopyPlayfabID" runs
    // MoreMenu::CopyPlayerId, just as "GameState.AwardAndroidReward" runs AwardFollowReward.
    // Search for the string, not the method, to find the button.
    registry.Action("GameState.CopyPlayfabID", &MoreMenu::CopyPlayerId);
    registry.Action("GameState.RedeemCoupon", &MoreMenu::RedeemCoupon);
    registry.Action("GameState.Share", &MoreMenu::Share);
}

} // namespace

// Call this with the registry that the scenes are built from, before a scene that names one of
// these components is loaded.
void RegisterPresentation(Registry& registry)
{
    // Needs nothing from the registry, and guards itself against a second call. The helpers below
    // have no such guard of their own.
    FollowBackEndShows();
    RegisterNavigation(registry);
    RegisterWidgets(registry);
    RegisterMotion(registry);
    RegisterLanguageAndSound(registry);
    RegisterScreens(registry);
}

} // namespace heartwick
