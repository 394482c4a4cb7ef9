// Small changes to the main scene that other screens ask for.

#include "conversations/phone/Cellphone.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/hub/FeedbackPopupData.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "engine/ui/Layout.h"
#include "progression/jobs/Job2.h"
#include "romance/album/Album.h"
#include "romance/models/PhoneModel.h"
#include "romance/screen/Girls.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr const char* FeedbackPopup = "Popups/Feedback Popup";

// The popup is reused, so the answers of its last use are removed first; otherwise one click would
// run old actions too. The action is captured by value because it has to outlast the popup data it
// came from. The popup is hidden after the action, so an action that shows this same popup will
// find it closed again.
void BindAnswer(GameState& hub, Button& button, Callback<> action)
{
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(&hub, [&hub, action] {
        action();
        hub.HideFeedbackPopup();
    });
}

void PlaceFeedbackDialog(const Node& popup, bool centered)
{
    constexpr float RaisedTop = 730;
    constexpr float CloseButtonInset = 34;
    Node& dialog = popup.At("Dialog");
    // The size is read only after the flush, so that it reflects the text and buttons just set.
    // For a dialog of 800 by 600, centring gives a top of 300 and puts the close button at (366,
    // 266); otherwise the top is 730 and the button is at (366, 696).
    Layout::Flush();
    const float top = centered ? dialog.Size().y / 2 : RaisedTop;
    dialog.SetAnchoredPosition({0, top});
    popup.At("Close Button").SetAnchoredPosition({dialog.Size().x / 2 - CloseButtonInset, top - CloseButtonInset});
}

} // namespace

void GameState::ShowTabDot(std::string_view tab, bool shown)
{
    // Callers need not check for a hub: before the first one has woken, or outside the main scene,
    // this does nothing.
    if (inInit || !currentState)
        return;
    if (const Ref<Node> dot = currentState->Find(fmt::format("Bottom UI/{}/Notification", tab)))
        dot->SetActive(shown);
}

void GameState::ShowJobsNotification()
{
    // Only showing depends on the tutorial; hiding works at any stage.
    if (IntroScreen::TutorialState() > IntroScreen::State::IntroduceJobs)
        ShowTabDot("JobsBTN", true);
}

void GameState::HideJobsNotification()
{
    ShowTabDot("JobsBTN", false);
}

void GameState::ShowHobbyNotification()
{
    if (IntroScreen::TutorialState() > IntroScreen::State::AllActive)
        ShowTabDot("HobbyBTN", true);
}

void GameState::HideHobbyNotification()
{
    ShowTabDot("HobbyBTN", false);
}

void GameState::CheckNewJobsUnlocked()
{
    if (const Ref<Node> list = GetJobsContentPanel())
        for (const Ref<Node>& row : list->Children())
            if (const Ref<Job2> job = row->Get<Job2>())
                job->CheckLock();
}

bool GameState::SpeedDatingEnabled()
{
    constexpr int UnlockingCharacterId = 13;
    // The debug flag is tested first and opens the feature whatever the character's state.
    return DebugSpeedDating || Girls::IsUnlocked(UnlockingCharacterId);
}

void GameState::CheckCellphoneUnlock()
{
    if (!Universe::Rules().HasPhone)
        return;
    // The flag can only turn true here. Once it has, the remaining contacts are no longer asked,
    // and a later call shows the tab without asking any.
    for (const PhoneModel& contact : Universe::CellphoneGirls())
        cellphoneUnlocked = cellphoneUnlocked || Cellphone::IsUnlocked(contact.Id) || Cellphone::IsVisible(contact.Id);
    if (cellphoneUnlocked)
        Show("Bottom UI/FlingsBTN");
}

AsyncTask GameState::LoadAlbumPinups()
{
    if (!Universe::Rules().HasPinups)
        co_return;
    const std::vector<short> events = Album::PinupEvents();
    std::vector<SpritePtr> pictures(events.size());
    // The album first gets a list of empty slots, one for each event, so its indices are valid
    // while the pictures load. The filled list replaces it at the end.
    Album::Current()->AwardedImages = pictures;

    for (int i = 0; i < std::ssize(events); ++i)
    {
        // The flat index is split into page and place: with four pictures to a page, index 9 would
        // be page 2, place 1, both counted from zero. A locked picture keeps its empty slot, so
        // the later ones do not shift.
        if (!Album::IsPinupUnlocked(i / Album::PicturesPerPage, i % Album::PicturesPerPage))
            continue;
        const EventData& event = Universe::Events[events[i]];
        const std::string package = "lte_data/" + event.AssetBundleName + (NSFW ? "_nsfw" : "");
        const std::string picture = event.PathName + (NSFW ? "NSFW" : "");
        // The callback writes into a local of this coroutine, which stays alive across the
        // co_await. Loads run one after another, and each fills its own index.
        const Callback<SpritePtr> keep{this, [&pictures, i](SpritePtr sprite) { pictures[i] = std::move(sprite); }};
        co_await Utilities::LoadSpriteAsync(package, picture, keep);
    }
    Album::Current()->AwardedImages = std::move(pictures);
}

void GameState::SetNavigationButtonState(bool enable)
{
    for (const Ref<Node>& tab : At("Bottom UI").Children())
        if (const Ref<Button> button = tab->Get<Button>())
            button->SetEnabled(enable);
}

void GameState::CloseConfirmPurchasePopup()
{
    Show("Popups/Confirm Purchase", false);
    // Switched off on its own as well, so that opening the popup again does not bring the last
    // description back.
    Show("Popups/Confirm Purchase/Dialog/Description", false);
}

void GameState::ShowFeedbackPopup(const FeedbackPopupData& data)
{
    Node& popup = At(FeedbackPopup);
    popup.At<Label>("Dialog/Title").SetText(data.Title);
    popup.At<Label>("Dialog/Content").SetText(data.Content);
    // Either the background and the close button are active, or the blocker is, never both.
    popup.At("Background Transparent").SetActive(data.BackgroundDismissable);
    popup.At("Close Button").SetActive(data.BackgroundDismissable);
    popup.At("Background Transparent Blocker").SetActive(!data.BackgroundDismissable);

    // The yes action decides whether there are answers at all. Without it the button row is hidden
    // and a no action is ignored.
    if (data.YesButtonAction)
    {
        BindAnswer(*this, popup.At<Button>("Dialog/Buttons/Yes Button"), data.YesButtonAction);
        BindAnswer(*this, popup.At<Button>("Dialog/Buttons/No Button"), data.NoButtonAction);
    }
    popup.At("Dialog/Buttons").SetActive(static_cast<bool>(data.YesButtonAction));

    if (data.EnablePopup)
        ShowFeedbackPopup();
    // Comes last because the title, the content and the button row affect the size that it
    // measures.
    PlaceFeedbackDialog(popup, data.CenterPopup);
}

void GameState::ShowFeedbackPopup()
{
    Show(FeedbackPopup);
}

void GameState::HideFeedbackPopup()
{
    Show(FeedbackPopup, false);
}

} // namespace heartwick
