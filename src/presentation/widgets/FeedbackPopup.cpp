/*
 * Fills and places one shared popup in the current hub. Since the same nodes serve every question,
 * each filling sets the texts, the ways to dismiss it and the buttons' visibility anew, and the
 * parameterless Show merely reveals what was filled last.
 */
#include "presentation/widgets/FeedbackPopup.h"

#include "core/hub/GameState.h"
#include "engine/ui/Layout.h"

namespace heartwick::FeedbackPopup
{
namespace
{

constexpr const char* PopupPath = "Popups/Feedback Popup";

void SetShown(bool shown)
{
    if (const Ref<GameState> hub = GameState::currentState)
        hub->Show(PopupPath, shown);
}

void BindAnswer(GameState& hub, Button& button, Callback<> action)
{
    // The buttons are reused, so without this the previous question's action would run as well.
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(&hub, [action] {
        action();
        Hide();
    });
}

void PlaceDialog(const Node& popup, bool centered)
{
    constexpr float RaisedTop = 730;
    constexpr float CloseButtonInset = 34;
    Node& dialog = popup.At("Dialog");
    // The sizes read below depend on the text just set, so the layout has to be brought up to date
    // first.
    Layout::Flush();
    const float top = centered ? dialog.Size().y / 2 : RaisedTop;
    dialog.SetAnchoredPosition({0, top});
    // For a centred dialog of 600 by 400, the top is 200 and the close button lies at 266, 166,
    // inside the upper right corner.
    popup.At("Close Button").SetAnchoredPosition({dialog.Size().x / 2 - CloseButtonInset, top - CloseButtonInset});
}

} // namespace

void Show(const FeedbackPopupData& data)
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    Node& popup = hub->At(PopupPath);
    popup.At<Label>("Dialog/Title").SetText(data.Title);
    popup.At<Label>("Dialog/Content").SetText(data.Content);
    popup.At("Background Transparent").SetActive(data.BackgroundDismissable);
    popup.At("Close Button").SetActive(data.BackgroundDismissable);
    popup.At("Background Transparent Blocker").SetActive(!data.BackgroundDismissable);

    if (data.YesButtonAction)
    {
        BindAnswer(*hub, popup.At<Button>("Dialog/Buttons/Yes Button"), data.YesButtonAction);
        BindAnswer(*hub, popup.At<Button>("Dialog/Buttons/No Button"), data.NoButtonAction);
    }
    // Without an action for "yes" both buttons are hidden, so listeners left from an earlier
    // question can't be clicked.
    popup.At("Dialog/Buttons").SetActive(static_cast<bool>(data.YesButtonAction));

    if (data.EnablePopup)
        Show();
    // Done even when the popup is held back, so that a later Show finds the dialog in place.
    PlaceDialog(popup, data.CenterPopup);
}

void Show()
{
    SetShown(true);
}

void Hide()
{
    SetShown(false);
}

} // namespace heartwick::FeedbackPopup
