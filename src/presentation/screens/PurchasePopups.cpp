/*
 * Leads a purchase from its price to the saved result. Confirm checks the session, then
 * OpenConfirmation either fills the popup or, if the balance is too low, hands over to
 * OfferDiamonds, which leads to the store's page. Pressing the pay button closes the popup and
 * runs PayAndSave. The popups are scene nodes used again for each offer, so their texts, icons and
 * listeners are set anew each time.
 */
#include "presentation/screens/PurchasePopups.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Translations.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/navigation/PanelRequests.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/sound/Audio.h"

namespace heartwick::PurchasePopups
{
namespace
{

using Translations::GetTranslation;
using Utilities::BalanceOf;
using Utilities::Currency;
using Utilities::CurrencyFor;
using Utilities::PurchaseDetails;

void ShowCurrencyIcon(Currency currency, Node& diamondIcon, Node& eventIcon)
{
    diamondIcon.SetActive(currency == Currency::Diamonds);
    eventIcon.SetActive(currency == Currency::Event);
}

void PayAndSave(int price, const Callback<>& onSuccess, const PurchaseDetails& details)
{
    // The balance may have dropped while the popup was open.
    if (!Utilities::Pay(price, details))
        return;
    // Runs only after the payment has gone through, and before the state is stored, so that what
    // it grants is part of the save.
    onSuccess();
    GameState::QueueQuickSave();
    // The goods and the lighter wallet go to disk together.
    GameState::currentState->StoreState();
    PlayerPrefs::Save();
}

void OpenConfirmation(int price, const Callback<>& onSuccess, const PurchaseDetails& details)
{
    Node& popup = GameState::currentState->At("Popups/Confirm Purchase");
    const Currency currency = CurrencyFor(details.ForceDiamonds);
    // A balance equal to the price is enough: 30 pays for 30, while 29 leads to the store.
    if (BalanceOf(currency) < price)
    {
        OfferDiamonds(price, details.ForceDiamonds);
        popup.At("Dialog/Description").SetActive(false);
        return;
    }

    popup.At<Label>("Dialog/Title")
        .SetText(currency == Currency::Diamonds
                     ? GetTranslation("uielement_19", "Confirm Diamond Purchase:")
                     : Format(GetTranslation("label_confirm_purchase", "Confirm {0} Purchase:"),
                              PesManager::ActiveCurrencyName(false)));
    popup.At<Label>("Dialog/Description").SetText(details.Description);
    popup.At("Dialog/Description").SetActive(!details.Description.empty());

    Node& pay = popup.At("Dialog/Pay Button");
    ShowCurrencyIcon(currency, pay.At("Icon"), pay.At("Alternate Icon"));
    pay.At<Label>("Text").SetText(std::to_string(price));
    Trigger& onClick = pay.Get<Button>()->OnClick;
    // Without this, the listeners of earlier offers would still be there, and one press would pay
    // for those too.
    onClick.RemoveAllListeners();
    // Price, callback and details are captured by value, because the references end with this
    // call, long before the press. The popup closes first, so it can't be pressed again during the
    // payment.
    onClick.AddListener(&popup, [&popup, price, onSuccess, details] {
        popup.SetActive(false);
        PayAndSave(price, onSuccess, details);
    });
    popup.SetActive(true);
}

} // namespace

void Confirm(int price, Callback<> onSuccess, PurchaseDetails details)
{
    // A negative price is dropped without a word, and the callback never runs; 0 still asks for
    // confirmation.
    if (price >= 0)
        VantrelIntegration::VerifyIsCurrentSession([=] { OpenConfirmation(price, onSuccess, details); });
}

void OfferDiamonds(int count, bool forceDiamonds)
{
    Node& popup = GameState::currentState->At("Popups/Diamonds Popup");
    const Currency currency = CurrencyFor(forceDiamonds);
    popup.At<Label>("Dialog/Top Text")
        .SetText(currency == Currency::Diamonds
                     ? Format(GetTranslation("uielement_51", "You need {0} diamonds to purchase that!"), count)
                     : Format(GetTranslation("uielement_672", "You need {0} {1} to purchase that!"), count,
                              PesManager::ActiveCurrencyName(count != 1)));
    // The currency is settled once here, so text, icon and the page opened later by the button all
    // agree.
    ShowCurrencyIcon(currency, popup.At("Dialog/Diamond Icon"), popup.At("Dialog/Alternate Icon"));
    popup.SetActive(true);
    Audio::Current()->PlayOnce(AudioFile::NotEnoughTime);

    Trigger& onAccept = popup.At<Button>("Dialog/Accept Button").OnClick;
    onAccept.RemoveAllListeners();
    onAccept.AddListener(&popup, [&popup, currency] {
        popup.SetActive(false);
        PanelRequests::HideEventTasks();
        PanelScript& panels = *GameState::currentState->Get<PanelScript>();
        currency == Currency::Diamonds ? panels.ClickDiamonds() : panels.ClickPESCurrency();
    });
}

void CloseConfirmation()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    // Hiding the popup leaves its description's own active flag as it was, so both are switched
    // off. A path that finds no node is skipped.
    for (const std::string_view path : {"Popups/Confirm Purchase", "Popups/Confirm Purchase/Dialog/Description"})
        if (const Ref<Node> node = hub->FindChild(path))
            node->SetActive(false);
}

} // namespace heartwick::PurchasePopups
