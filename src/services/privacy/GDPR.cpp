/*
 * Drives the popups for requesting a data report and deleting the account, and the information
 * texts beside them. Opening a popup passes through UpdateAdId, which stores the advertising
 * identifier that ReadyToSend later insists on. A send locks its button, goes to the back-end, and
 * is finished by an answer handler that unlocks the button and either closes the popup or leaves
 * it open for another try. Both popups share the one stored identifier but have their own button,
 * e-mail field and error text. Messages go through Show, which needs a running game state.
 */
#include "services/privacy/GDPR.h"

#include "content/backend/VantrelClient.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "engine/ui/TextField.h"
#include "platform/Privacy.h"
#include "platform/UrlOpener.h"
#include "presentation/language/Translations.h"
#include "presentation/widgets/FeedbackPopup.h"

namespace heartwick
{
namespace
{
using Translations::GetTranslation;

constexpr const char* SendButton = "Dialog/Buttons/Send Request Button";
constexpr const char* EmailField = "Dialog/Input Parent/Email Input Field";
constexpr const char* EmailError = "Dialog/Input Parent/Error Text";

void Show(const FeedbackPopupData& data)
{
    // Without a game state the message is dropped silently, so callers needn't check for one
    // first.
    if (GameState::currentState)
        FeedbackPopup::Show(data);
}

void ShowText(std::string_view titleId, std::string_view title, std::string_view textId, std::string_view text,
              const std::string& suffix = {})
{
    // The suffix is added after translation, so that a changing part such as an error code stays
    // out of the translated text.
    Show(FeedbackPopupData().SetText(GetTranslation(titleId, title), GetTranslation(textId, text) + suffix));
}

std::string ErrorName(const VantrelResponse& reply)
{
    // An answer without an error gives an empty name. The callers ask for it after they have seen
    // an error.
    return reply.Error ? std::string(ToString(reply.Error->ErrorType)) : std::string();
}

// A free function rather than a method, because CancelDeletionRequest is static and has no GDPR
// object to bind. The game state is looked up again here, since it may have gone while the request
// was under way.
void ShowCancelAnswer(const VantrelResponse& reply)
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    if (reply.Error)
        ShowText("uielement_765", "Error", "uielement_775",
                 "Request not cancelled.\n\n<b>Error code</b>: ", ErrorName(reply));
    else
        ShowText("uielement_771", "Success", "uielement_774",
                 "Your data deletion request was successfully canceled.\n\nThanks for sticking around!");
    // Runs after success and failure alike, so the pending popup closes either way and the message
    // tells which it was.
    if (const Ref<Node> pending = hub->Find("Popups/Delete Data Pending Popup"))
        pending->SetActive(false);
}

void ShowMissingId()
{
    ShowText("uielement_765", "Error", "uielement_767", "Error: Advertising Identifier not found.");
}
} // namespace

std::string GDPR::GetAndroidAdvertiserId()
{
    return platform::Privacy::AdvertisingId();
}

void GDPR::OpenRequestDataPopup()
{
    // The empty error marks the lookup as successful even when the identifier itself is empty.
    // That case is caught later, in ReadyToSend.
    UpdateAdId(RequestPopup, GetAndroidAdvertiserId(), true, "", true);
}

void GDPR::OpenDeleteDataPopup()
{
    UpdateAdId(DeletePopup, GetAndroidAdvertiserId(), true, "", true);
}

void GDPR::UpdateAdId(const std::string& popupName, const std::string& id, bool androidTrackingEnabled,
                      const std::string& error, bool enablePopup)
{
    // Everything below is looked up under this popup, so the same paths serve both popups as long
    // as their node layouts match.
    Node& popup = At(popupName);
    Button& send = popup.At<Button>(SendButton);
    // An error switches the button off, and its absence doesn't switch it on. A popup opened again
    // while its request still waits for an answer therefore keeps the button locked, and the
    // request can't be sent twice.
    send.SetInteractable(send.Interactable() && error.empty());
    Label& idText = popup.At<Label>("Dialog/IDFA Text");
    if (error.empty())
    {
        idText.SetText(GetTranslation("uielement_768", "Advertising Identifier") + ":\n" + id);
        // ReadyToSend and DeleteData read this copy, not the label. An empty id replaces an
        // earlier one too.
        advertisingId = id;
    }
    else
    {
        // The translated template has to keep the places {0} and {1}: the first takes the tracking
        // state, the second the error.
        Show(FeedbackPopupData().SetText(
            GetTranslation("uielement_765", "Error"),
            Format(GetTranslation("uielement_766",
                                  "<b>Tracking Enabled</b>: {0}\n<b>Error</b>: {1}\n\nPlease try again later."),
                   androidTrackingEnabled ? "True" : "False", error)));
        idText.SetText(GetTranslation("uielement_767", "Error: Advertising Identifier not found."));
    }
    // Clears the mark that an earlier refused address left on this popup.
    popup.At(EmailError).SetActive(false);
    if (enablePopup)
        popup.SetActive(true);
}

// A refusal leaves the button usable, so that a mistyped address can be put right.
bool GDPR::ReadyToSend(Node& popup)
{
    Button& send = popup.At<Button>(SendButton);
    // Locked before the checks and set anew at the end: it stays locked when the request goes out,
    // until the answer handler frees it.
    send.SetInteractable(false);
    const std::string email(Trim(popup.At<TextField>(EmailField).Text()));
    const bool validEmail = !email.empty() && Utilities::IsValidEmail(email);
    // Set on each try, so a corrected address also hides the earlier error.
    popup.At(EmailError).SetActive(!validEmail);
    // The missing identifier is reported after the address has passed, so one try shows one
    // problem. With a bad address and no identifier, just the e-mail error appears.
    if (validEmail && advertisingId.empty())
        ShowMissingId();
    const bool ready = validEmail && !advertisingId.empty();
    send.SetInteractable(!ready);
    return ready;
}

void GDPR::RequestData()
{
    Node& popup = At(RequestPopup);
    if (!ReadyToSend(popup))
        return;
    RequestGDPRDataRequest request;
    // Read and trimmed again, because ReadyToSend hands back a yes or no and not the address. The
    // trimmed form is the one that was checked.
    request.Email = std::string(Trim(popup.At<TextField>(EmailField).Text()));
    VantrelClient::Instance().RequestGDPRData(std::move(request), {this, &GDPR::OnRequestAnswer});
}

void GDPR::OnRequestAnswer(const VantrelResponse& reply)
{
    Node& popup = At(RequestPopup);
    // Comes before the error check, so that a failed request can be tried again. It undoes the
    // lock that ReadyToSend left.
    popup.At<Button>(SendButton).SetInteractable(true);
    if (reply.Error)
    {
        ShowText("uielement_769", "Ticket Response Error", "uielement_770",
                 "Something went wrong!\n\n<b>Error code</b>: ", ErrorName(reply));
        // The popup stays open after an error, with the typed address still in its field.
        return;
    }
    popup.SetActive(false);
    ShowText("uielement_771", "Success", "uielement_772",
             "Your data request was submitted successfully!\n\nIt may take a few minutes before you receive your "
             "report.");
}

void GDPR::DeleteData()
{
    Node& popup = At(DeletePopup);
    if (!ReadyToSend(popup))
        return;
    RequestAccountDeletionRequest request;
    // The account is named to the back-end by the identifier that UpdateAdId stored. ReadyToSend
    // has made sure that it isn't empty.
    request.AdvertisingIdentifier = advertisingId;
    VantrelClient::Instance().RequestAccountDeletion(std::move(request), {this, &GDPR::OnDeleteAnswer});
}

void GDPR::OnDeleteAnswer(const VantrelResponse& reply)
{
    Node& popup = At(DeletePopup);
    // Mirrors OnRequestAnswer: unlock first, then keep the popup open on an error or close it on
    // success.
    popup.At<Button>(SendButton).SetInteractable(true);
    if (reply.Error)
    {
        ShowText("uielement_765", "Error", "uielement_770",
                 "Something went wrong!\n\n<b>Error code</b>: ", ErrorName(reply));
        return;
    }
    popup.SetActive(false);
    ShowText("uielement_771", "Success", "uielement_773",
             "Data deletion request sent successfully!\n\nPlease note it can take up to a week to process the "
             "request.");
}

void GDPR::CancelDeletionRequest()
{
    // Without a game state no request goes out, as ShowCancelAnswer would have no screen to report
    // on.
    if (GameState::currentState)
        VantrelClient::Instance().CancelAccountDeletion({}, {Static, &ShowCancelAnswer});
}

void GDPR::OpenPrivacyPage()
{
    FeedbackPopupData notice;
    notice.SetText(GetTranslation("uielement_776", "Notice"),
                   GetTranslation("uielement_777",
                                  "Your browser will open the privacy page of this device's data. It may not load "
                                  "while an ad blocker is in use.\n\nDo you want to continue?"));
    // The page's address is fetched after the player agrees, so a refusal costs no request. A
    // successful answer opens the browser, and a failed one shows the reason in a new popup.
    notice.YesButtonAction = {
        this, [] {
            // This callback captures nothing, so a late answer doesn't touch this component.
            platform::Privacy::FetchPrivacyPage(
                {Static, [](const platform::Privacy::PageAnswer& answer) {
                     if (answer.Success)
                         platform::OpenUrl(answer.Address);
                     else
                         Show(FeedbackPopupData().SetText(
                             GetTranslation("uielement_765", "Error"),
                             GetTranslation("uielement_778", "Failed to get data privacy page URL") + ":\n" +
                                 answer.Reason));
                 }});
        }};
    Show(notice);
}

void GDPR::ShowCrashInfo()
{
    ShowText("uielement_779", "Crash Info", "uielement_780",
             "When something goes wrong, the game gathers what happened and its crash reports, so that problems can "
             "be fixed faster. A report holds an id that the game made when it was installed, and may also hold "
             "your QMS ID.");
}

void GDPR::ShowPrivacyAdsInfo()
{
    ShowText("uielement_781", "Ad Info", "uielement_782",
             "Ads are optional in Heartwick.\n\nYou can watch ads to skip time, increase your in-game cash money, add "
             "a temporary speed multiplier and more.\n\nDisabling ads will hide all Ad buttons throughout the game.");
}

void GDPR::ShowPrivacyAnalyticsInfo()
{
    ShowPrivacyAdsInfo();
}

void GDPR::ShowAnalyticsInfo()
{
    ShowText("uielement_783", "Analytics Info", "uielement_784",
             "Anonymous analytics are collected during each game session in order to calculate things like average "
             "session time and daily active users.\n\nThis data is super handy and helps the dev team get to know "
             "their audience!");
}

void GDPR::ShowPrivacyQuillmereAnalyticsInfo()
{
    ShowText("uielement_785", "Quillmere Data", "uielement_786",
             "We store data such as previous save sessions, the main login method and purchase history.\n\nThis data "
             "is necessary to provide the best game experience.\n\nIf you choose to disable this option, you won't be "
             "able to access the Store, get new LTE or watch Ads.");
}

} // namespace heartwick
