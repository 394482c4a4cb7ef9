/*
 * Makes the conversation components known to the registry by name, the phone's as well as the
 * date's, together with the methods that can be called on them by an action name. It also supplies
 * the answer to the phone unlock check that Girls asks for through a request.
 */
#include "conversations/date/AchievementStatTracker.h"
#include "conversations/date/AudioManager.h"
#include "conversations/date/AudioMixer.h"
#include "conversations/date/CharacterAnimation.h"
#include "conversations/date/DateAnimator.h"
#include "conversations/date/DateAudioWidgets.h"
#include "conversations/date/DatePopups.h"
#include "conversations/date/DebugBootstrapper.h"
#include "conversations/date/DialogueManager.h"
#include "conversations/date/HeartsController.h"
#include "conversations/date/PostDateAffectionAward.h"
#include "conversations/date/ResponseButton.h"
#include "conversations/date/SceneDescription.h"
#include "conversations/date/StillWhileLoading.h"
#include "conversations/phone/Cellphone.h"
#include "conversations/phone/PendingReply.h"
#include "conversations/phone/PhoneUnlock.h"
#include "core/hub/GameState.h"
#include "engine/scene/Registry.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

void RegisterConversations(Registry& registry)
{
    // The hub is looked up whenever the question is asked, not at registration, so the answer
    // follows the current GameState. While there is none, the check does nothing. The call inside
    // is to the free function, not to the request of the same name.
    Girls::CheckPhoneUnlock.Answer([] {
        if (const Ref<GameState> hub = GameState::currentState)
            CheckPhoneUnlock(*hub);
    });
    // An action pairs a text with a member function. The compiler checks the function but not the
    // text, so renaming a method leaves the old action name in force until the text is changed as
    // well.
    registry.Add<Cellphone>("Cellphone")
        .Action("BackArrow", &Cellphone::BackArrow)
        .Action("Fullscreen", &Cellphone::Fullscreen)
        .Action("OpenGallery", &Cellphone::OpenGallery)
        .Action("Purchase", &Cellphone::Purchase)
        .Action("ResetCurrentGirl", &Cellphone::ResetCurrentGirl)
        .Action("MakeContactsInteractable", &Cellphone::MakeContactsInteractable);
    // Registered by name alone: without an Action, none of the type's methods is offered under a
    // name here.
    registry.Add<PendingReply>("PendingReply");
    registry.Add<AchievementStatTracker>("AchievementStatTracker");
    registry.Add<AudioClipFetch>("AudioClipFetch");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<AudioMixer>("AudioMixer");
    registry.Add<DateAnimator>("DateAnimator").Action("Play", &DateAnimator::Play);
    registry.Add<DateEndPopup>("DateEndPopup").Action("OnExit", &DateEndPopup::OnExit);
    registry.Add<DebugBootstrapper>("DebugBootstrapper");
    // Only these two methods of the manager are offered as actions; its other public methods are
    // reached from C++, as AchievementStatTracker does with Award.
    registry.Add<DialogueManager>("DialogueManager")
        .Action("OnNextClicked", &DialogueManager::OnNextClicked)
        .Action("Leave", &DialogueManager::Leave);
    registry.Add<EventAudioTrigger>("EventAudioTrigger").Action("PlayClip", &EventAudioTrigger::PlayClip);
    registry.Add<ExitPopup>("ExitPopup")
        .Action("Open", &ExitPopup::Open)
        .Action("Close", &ExitPopup::Close)
        .Action("Exit", &ExitPopup::Exit);
    registry.Add<HeartsController>("HeartsController");
    registry.Add<PostDateAffectionAward>("PostDateAffectionAward");
    registry.Add<ResponseButton>("ResponseButton").Action("OnClick", &ResponseButton::OnClick);
    registry.Add<SalsaMouthHide>("SalsaMouthHide");
    registry.Add<SceneDescription>("SceneDescription");
    registry.Add<SettingsPopup>("SettingsPopup")
        .Action("OnOk", &SettingsPopup::OnOk)
        .Action("OnCancel", &SettingsPopup::OnCancel)
        .Action("CopyVantrelID", &SettingsPopup::CopyVantrelID);
    registry.Add<SpineAnimationHandler>("SpineAnimationHandler");
    registry.Add<SpineBlinkController>("SpineBlinkController").Action("Blink", &SpineBlinkController::Blink);
    registry.Add<StillWhileLoading>("StillWhileLoading");
    registry.Add<UISounds>("UISounds");
}

} // namespace heartwick
