// What closes a chat's list: the reset of a finished chat, the vote on the next one, and an event character's way in.

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/ui/Label.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/navigation/StoreRequests.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/polls/Voting.h"
#include "romance/models/BoyModel.h"
#include "romance/requirements/UnlockTexts.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

bool IsPhoneOfEventCharacter(short contactId, const BoyModel& boy)
{
    return IsAnyOf(boy.GirlType, GirlType::LTE | GirlType::MobileEdgeCase) && boy.PhoneId == contactId;
}

} // namespace

void Cellphone::AddResetPrefab()
{
    for (const BoyModel& boy : Universe::Boys())
        if (IsPhoneOfEventCharacter(CurrentGirl->Id, boy))
        {
            AddLTEPrefab(boy);
            return;
        }
    Node& entry = ResetPrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Label>("Reset Button/Text").SetText(GetTranslation("uielement_510", "Reset"));
    entry.At<Button>("Reset Button").OnClick.AddListener(this, [this] {
        if (!CurrentGirl)
            return;
        Node& dialog = At("Phone UI/Messenger/Reset Fling");
        dialog.At<Label>("Dialog/Text")
            .SetText(
                Format(GetTranslation("uielement_43", "Would you like to reset {0} so that you can play through the "
                                                      "phone fling from the beginning?"),
                       Translations::GetCellphoneName(*CurrentGirl)));
        dialog.At<Label>("Dialog/Buttons/No Button/Text").SetText(GetTranslation("uielement_11", "No"));
        dialog.At<Label>("Dialog/Buttons/Confirm Button/Text").SetText(GetTranslation("uielement_7", "Yes"));
        dialog.SetActive(true);
    });
}

void Cellphone::AddVotePrefab()
{
    if (!VantrelClient::LoggedIn || !CurrentGirl || CurrentGirl->Id > LastEarnedContact)
        return;
    if (!VantrelIntegration::Promotion.empty() && !Contains(VantrelIntegration::Promotion, "flingvote."))
        return;
    for (const BoyModel& boy : Universe::Boys())
        if (IsPhoneOfEventCharacter(CurrentGirl->Id, boy))
            return;
    if (contentPanel->ChildCount() > 0 && Contains(contentPanel->Child(contentPanel->ChildCount() - 1).Name(), "Vote"))
        return;
    Node& entry = VotePrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Button>("Vote Button").OnClick.AddListener(this, [this] {
        if (CurrentGirl)
            At<Voting>("Phone UI/Messenger/Vote").Init(*CurrentGirl);
    });
    if (const Ref<Button> results = entry.Find<Button>("Results Button"))
        results->OnClick.AddListener(this, [this] { At<Voting>("Phone UI/Messenger/Vote").ShowResults(); });
}

void Cellphone::AddLTEPrefab(const BoyModel& boy)
{
    if (contentPanel->ChildCount() > 0 &&
        Contains(contentPanel->Child(contentPanel->ChildCount() - 1).Name(), "LTE Girl"))
        return;
    const bool owned =
        boy.GirlType == GirlType::MobileEdgeCase || TaskManager::IsCompletedEventSet(boy.LowestEquivalentNewGirlEvent);
    if (boy.PhoneId == CurrentGirl->Id && owned)
    {
        if (const Ref<Girls> girls = Girls::Current())
            girls->UnlockGirls();
        Achievements::Current()->Rebuild();
        return;
    }
    Node& entry = LTEPrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Label>("Text").SetText(GetTranslation(
        "uielement_549", "You can unlock this boy as a full character if you complete his Limited Time Event.\n\n"
                         "If you miss the event then you will be able to purchase him from the Store page:"));
    const EventData* current = TaskManager::Current() ? TaskManager::Current()->CurrentEvent() : nullptr;
    const int event = boy.LowestEquivalentNewGirlEvent;
    Button& button = entry.At<Button>("Button");
    Label& label = entry.At<Label>("Button/Text");
    if (!current || event > current->EventID)
    {
        button.SetInteractable(false);
        label.SetText(GetTranslation("uielement_550", "Coming Soon"));
        return;
    }
    const bool eventRuns = event + 2 >= current->EventID;
    label.SetText(eventRuns ? GetTranslation("uielement_551", "Open LTE")
                            : GetTranslation("uielement_552", "Open Store"));
    button.OnClick.AddListener(this, [this, eventRuns, name = boy.Name] {
        PanelScript& panels = *GameState::currentState->Get<PanelScript>();
        GetNode().SetActive(false);
        if (eventRuns)
        {
            panels.ClickLTE();
            return;
        }
        panels.ClickPhoneBundles();
        StoreRequests::ScrollToBundle(name, false, "Phone Flings");
    });
}

} // namespace heartwick
