#include "core/hub/Diamonds.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Translations.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/sound/Audio.h"
#include "progression/events/TaskManager.h"
#include "romance/gifts/TimePurchase.h"

namespace heartwick::Utilities
{
namespace
{

using Translations::GetTranslation;

// Where the real diamonds wait while the wallet holds an event's currency.
constexpr std::string_view MainDiamondsKey = "GameStateDiamonds";

enum class Currency
{
    Diamonds,
    Event
};

Currency CurrencyFor(bool forceDiamonds)
{
    return Universe::Rules().PaysInEventCurrency && !forceDiamonds ? Currency::Event : Currency::Diamonds;
}

int BalanceOf(Currency currency)
{
    return currency == Currency::Event ? PlayerResources::Diamonds() : GetDiamonds();
}

void SetBalance(Currency currency, int value)
{
    if (currency == Currency::Event)
        PlayerResources::SetDiamonds(value);
    else
        SetDiamonds(value);
}

void Report(Currency currency, int before, std::string_view itemType, std::string_view itemSubtype,
            std::string_view itemId)
{
    const std::int64_t after = BalanceOf(currency);
    PlayerResources::OnPlayerChange.Invoke({.Resource = currency == Currency::Event ? "pes_currency" : "diamonds",
                                            .ItemType = itemType,
                                            .ItemSubtype = itemSubtype,
                                            .ItemId = itemId,
                                            .Amount = std::to_string(after - before),
                                            .Balance = std::to_string(after),
                                            .UniverseId = Universe::CurrentUniverse().Id});
}

void SetAndReport(Currency currency, int value, std::string_view itemType, std::string_view itemSubtype,
                  std::string_view itemId)
{
    const int before = BalanceOf(currency);
    SetBalance(currency, value);
    Report(currency, before, itemType, itemSubtype, itemId);
}

bool AwardAndReport(int amount, bool forceDiamonds, std::string_view itemType, std::string_view itemId)
{
    const Currency currency = CurrencyFor(forceDiamonds);
    const int before = BalanceOf(currency);
    const bool awarded = AwardDiamonds(amount, forceDiamonds);
    Report(currency, before, itemType, "", itemId);
    return awarded;
}

void ShowCurrencyIcon(Currency currency, Node& diamondIcon, Node& eventIcon)
{
    diamondIcon.SetActive(currency == Currency::Diamonds);
    eventIcon.SetActive(currency == Currency::Event);
}

void Pay(int price, const Callback<>& onSuccess, const PurchaseDetails& details)
{
    // The balance may have dropped while the popup was open.
    const Currency currency = CurrencyFor(details.ForceDiamonds);
    if (BalanceOf(currency) < price)
        return;
    SetAndReport(currency, BalanceOf(currency) - price, details.ItemType, details.ItemSubtype, details.ItemId);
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
    if (BalanceOf(currency) < price)
    {
        PurchaseDiamonds(price, details.ForceDiamonds);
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
    onClick.RemoveAllListeners();
    onClick.AddListener(&popup, [&popup, price, onSuccess, details] {
        popup.SetActive(false);
        Pay(price, onSuccess, details);
    });
    popup.SetActive(true);
}

} // namespace

int GetDiamonds()
{
    return Universe::PES ? PlayerPrefs::GetInt(MainDiamondsKey, 0, true) : PlayerResources::Diamonds();
}

void SetDiamonds(int count)
{
    if (Universe::PES)
        PlayerPrefs::SetInt(MainDiamondsKey, std::max(count, 0), true);
    else
        PlayerResources::SetDiamonds(count);
}

bool AwardDiamonds(int amount, bool forceDiamonds)
{
    const Currency currency = CurrencyFor(forceDiamonds);
    SetBalance(currency, SaturatingAdd(BalanceOf(currency), amount));
    GameState::QueueQuickSave();
    // Without a hub nothing will save the wallet.
    return static_cast<bool>(GameState::currentState);
}

void SetDiamondsPlayerInitiated(int count, const std::string& itemType, const std::string& itemSubtype,
                                const std::string& itemId)
{
    SetAndReport(Currency::Diamonds, count, itemType, itemSubtype, itemId);
}

void SetPesCurrencyPlayerInitiated(int value, const std::string& itemType, const std::string& itemSubtype,
                                   const std::string& itemId)
{
    SetAndReport(Currency::Event, value, itemType, itemSubtype, itemId);
}

bool AwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId)
{
    return AwardAndReport(amount, false, itemType, itemId);
}

bool ForceAwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId)
{
    return AwardAndReport(amount, true, itemType, itemId);
}

void ConfirmPurchase(int diamonds, Callback<> onSuccess, PurchaseDetails details)
{
    if (diamonds >= 0)
        VantrelIntegration::VerifyIsCurrentSession([=] { OpenConfirmation(diamonds, onSuccess, details); });
}

void PurchaseDiamonds(int count, bool forceDiamonds)
{
    Node& popup = GameState::currentState->At("Popups/Diamonds Popup");
    const Currency currency = CurrencyFor(forceDiamonds);
    popup.At<Label>("Dialog/Top Text")
        .SetText(currency == Currency::Diamonds
                     ? Format(GetTranslation("uielement_51", "You need {0} diamonds to purchase that!"), count)
                     : Format(GetTranslation("uielement_672", "You need {0} {1} to purchase that!"), count,
                              PesManager::ActiveCurrencyName(count != 1)));
    ShowCurrencyIcon(currency, popup.At("Dialog/Diamond Icon"), popup.At("Dialog/Alternate Icon"));
    popup.SetActive(true);
    Audio::Current()->PlayOnce(AudioFile::NotEnoughTime);

    Trigger& onAccept = popup.At<Button>("Dialog/Accept Button").OnClick;
    onAccept.RemoveAllListeners();
    onAccept.AddListener(&popup, [&popup, currency] {
        popup.SetActive(false);
        TaskManager::Current()->GetNode().SetActive(false);
        PanelScript& panels = *GameState::currentState->Get<PanelScript>();
        currency == Currency::Diamonds ? panels.ClickDiamonds() : panels.ClickPESCurrency();
    });
}

void PurchaseTimeBlocks(int requiredTimeBlocks)
{
    GameState::currentState->At<TimePurchase>("Popups/No Time Popup").Init(requiredTimeBlocks);
    Audio::Current()->PlayOnce(AudioFile::NotEnoughTime);
}

} // namespace heartwick::Utilities
