/*
 * Fills, shows and times the menu's popups, and writes the server's date into its labels. The
 * feedback popup can be shown in place, where a new message replaces the old one, or serve as a
 * template like the temporary popup. A template is cloned by a task that waits, places the clone
 * on the shared stack, and destroys it when its time is up. Both ways fill the texts through
 * FillPopup.
 */
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"
#include "devmenu/DebugCanvasController.h"

#include "core/time/ServerClock.h"
#include "engine/ui/Canvas.h"

namespace heartwick
{

void DebugCanvasController::ShowTemporaryPopup(std::string_view title, std::string_view text, float durationInSeconds,
                                               float delay, const Callback<>& callback)
{
    // Without a menu nothing is shown, and the callback is not called either.
    if (const Ref<DebugCanvasController> menu = Current())
        menu->ShowPopupFrom(menu->Template("Temporary Popup"), std::string(title), std::string(text), durationInSeconds,
                            delay, callback);
}

void DebugCanvasController::ShowTemporaryFeedbackPopup(std::string_view title, std::string_view text,
                                                       float durationInSeconds, float delay, const Callback<>& callback)
{
    ShowPopupFrom(Template("Feedback Popup"), std::string(title), std::string(text), durationInSeconds, delay,
                  callback);
}

// The task belongs to the menu, so that it ends with it, whenever that is destroyed.
void DebugCanvasController::ShowPopupFrom(Node& popupTemplate, std::string title, std::string text,
                                          float durationInSeconds, float delay, Callback<> callback)
{
    // The task runs on over later frames, so it is given strings of its own and not the caller's
    // views.
    StartTask(RunTemporaryPopup(popupTemplate, std::move(title), std::move(text), durationInSeconds, delay,
                                std::move(callback)));
}

// The text's box takes the height that the text needs at its width.
void DebugCanvasController::FillPopup(Node& popup, std::string_view title, std::string_view text)
{
    popup.At<Label>("Dialog/Title Parent/Title").SetText(title);
    Label& body = popup.At<Label>("Dialog/Text");
    body.SetText(text);
    Node& box = body.GetNode();
    // The text is set before this, since the preferred height depends on it. The width stays, and
    // the dialog's layout is invalidated last, once the new height is in.
    box.SetSizeDelta({box.SizeDelta().x, body.PreferredHeight()});
    popup.At("Dialog").InvalidateLayout();
}

void DebugCanvasController::ShowFeedbackPopup(std::string_view title, std::string_view text)
{
    // This is the template itself and not a clone, so it stays until HideFeedbackPopup or another
    // call changes it.
    Node& popup = Template("Feedback Popup");
    popup.SetAsLastSibling();
    FillPopup(popup, title, text);
    popup.SetActive(true);
}

void DebugCanvasController::HideFeedbackPopup()
{
    Template("Feedback Popup").SetActive(false);
}

AsyncTask DebugCanvasController::RunTemporaryPopup(Ref<Node> popupTemplate, std::string title, std::string text,
                                                   float durationInSeconds, float delay, Callback<> callback)
{
    // The frame's time is taken off before the test, so a delay of 0 starts at once. With 0.25 s
    // and frames of 0.1 s, 0.15 and 0.05 are left, which makes two waits.
    while ((delay -= Clock::DeltaTime()) > 0)
        co_await NextFrame{};
    // The template can be destroyed during the delay.
    if (!popupTemplate)
        co_return;

    GetNode().SetAsLastSibling();
    Node& popup = popupTemplate->Clone(GetNode());
    const Ref<Node> shown = popup;
    popup.SetName(title + " Popup");
    FillPopup(popup, title, text);
    CanvasGroup& fade = popup.Get<CanvasGroup>() ? *popup.Get<CanvasGroup>() : popup.Add<CanvasGroup>();
    // The clone stays invisible for one frame, which gives the layout time to settle before the
    // dialog's height is read for its place.
    fade.SetAlpha(0);
    popup.SetActive(true);
    if (const Ref<Button> button = popup.At("Dialog").Get<Button>())
    {
        // After this, the listener added below is the only one on the button.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener(this, [shown, callback] {
            // A click only hides the popup. The task keeps its place on the stack and destroys it
            // when the time runs out. The callback runs first, hence the check of the popup after
            // it.
            callback();
            if (shown)
                shown->SetActive(false);
        });
    }
    co_await NextFrame{};
    if (!shown)
        co_return;

    fade.SetAlpha(1);
    Node& dialog = shown->At("Dialog");
    // Place and the Remove below must stay paired. The early exits come before Place, so they
    // leave the count alone.
    const float y = temporaryPopups.Place(dialog.Size().y);
    dialog.SetAnchoredPosition({dialog.AnchoredPosition().x, y});
    while ((durationInSeconds -= Clock::DeltaTime()) > 0)
        co_await NextFrame{};
    // Runs even if the popup is already gone, or the count would never return to 0 and later
    // popups would keep climbing.
    temporaryPopups.Remove();
    if (shown)
        shown->Destroy();
}

void DebugCanvasController::UpdateLteData()
{
    const Ref<DebugCanvasController> menu = Current();
    // The labels are left alone until the menu has been set up.
    if (!menu || !menu->hasInit)
        return;
    const std::string date = DebugRules::ShortDate(Utilities::ServerTime());
    if (const Ref<Label> label =
            menu->Find<Label>("Debug Panels/LTE Panel/Scroll View/Viewport/Content/LTE Date Title/Title"))
        label->SetText(date);
    if (PlayerPrefs::GetInt(PrefsWidgetEnabled) == 1)
        if (const Ref<Label> feedback = menu->Find<Label>("Widget/Feedback Text"))
            feedback->SetText(date);
}

} // namespace heartwick
