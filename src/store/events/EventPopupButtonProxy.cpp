/*
 * Turns a press on an event popup's button into a game action: opening a panel or store, hiding
 * the popup, showing an offerwall or opening a web address. OnButtonEvent picks the action from
 * its type. The panel actions go through WithPanels, which looks up the PanelScript at the moment
 * of the press, so nothing is cached between presses. Addresses take a separate path through
 * IsWebAddress before they reach the platform's opener.
 */
#include "store/events/EventPopupButtonProxy.h"

#include "core/hub/GameState.h"
#include "platform/UrlOpener.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "services/ads/AdManager.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{

// Null while there is no current hub or the hub gives no PanelScript.
PanelScript* Panels()
{
    const Ref<GameState> hub = GameState::currentState;
    return hub ? hub->Get<PanelScript>().Pointer() : nullptr;
}

// Takes the click as a member function pointer, so each panel action is one line and shares this
// null check; without panels the press does nothing.
void WithPanels(void (PanelScript::*click)())
{
    if (PanelScript* panels = Panels())
        (panels->*click)();
}

} // namespace

bool IsWebAddress(std::string_view url)
{
    const std::string lowered = ToLower(Trim(url));
    const bool web = lowered.starts_with("http://") || lowered.starts_with("https://");
    // Something after the scheme, and nothing that could end the argument.
    return web && lowered.find("://") + 3 < lowered.size() && lowered.find_first_of(" \t\r\n") == std::string::npos;
}

void EventPopupButtonProxy::OpenAddress(const std::string& url)
{
    // A downloaded popup may only lead to the web, and the opener is started without a shell.
    if (!IsWebAddress(url))
    {
        Log::Warning("[EventPopup] Not opening \"{}\": only web addresses are opened.", url);
        return;
    }
    platform::OpenUrl(std::string(Trim(url)));
}

void EventPopupButtonProxy::OnButtonEvent(ButtonCallbackType type, const std::string& url)
{
    using enum ButtonCallbackType;
    switch (type)
    {
    case DisableGO:
        // The proxy sits on the popup's root, so this hides the whole popup.
        // EventsPopup::HandlePopup watches for that and then destroys the popup and unloads its
        // package.
        GetNode().SetActive(false);
        break;
    case ClickBundles:
        this->ClickBundles();
        break;
    case ClickDiamonds:
        this->ClickDiamonds();
        break;
    case OpenLTEPanel:
        this->OpenLTEPanel();
        break;
    case OpenMobileStore:
        MobileFeaturesUtil::OpenMobileStore();
        break;
    case ClickLTEBundles:
        this->ClickLTEBundles();
        break;
    case ClickPhoneFlingsBundles:
        ClickPhoneBundles();
        break;
    case ClickValueBundles:
        this->ClickValueBundles();
        break;
    case ShowOfferWall:
        this->ShowOfferWall(static_cast<int>(OfferwallType::IronSource));
        break;
    case OpenPhoneFlingsPanel:
        OpenPhonePanel();
        break;
    case OpenStoreOutfits:
        this->OpenStoreOutfits();
        break;
    case ClickBasicBundles:
        this->ClickBasicBundles();
        break;
    case ShowTapjoyOfferWall:
        this->ShowOfferWall(static_cast<int>(OfferwallType::Tapjoy));
        break;
    case ArbitraryUrl:
        OpenAddress(url);
        break;
    // The type is cast from a number in the popup's description, so it can be one without a case
    // here, such as 9 (ClaimItem) or 14. Such a press does nothing.
    default:
        break;
    }
}

void EventPopupButtonProxy::ClickBundles()
{
    WithPanels(&PanelScript::ClickBundles);
}

void EventPopupButtonProxy::ClickDiamonds()
{
    WithPanels(&PanelScript::ClickDiamonds);
}

void EventPopupButtonProxy::OpenLTEPanel()
{
    WithPanels(&PanelScript::ClickLTE);
}

void EventPopupButtonProxy::ClickLTEBundles()
{
    WithPanels(&PanelScript::ClickLTEBundles);
}

void EventPopupButtonProxy::ClickPhoneBundles()
{
    WithPanels(&PanelScript::ClickPhoneBundles);
}

void EventPopupButtonProxy::ClickValueBundles()
{
    WithPanels(&PanelScript::ClickValueBundles);
}

void EventPopupButtonProxy::OpenPhonePanel()
{
    WithPanels(&PanelScript::ClickTexts);
}

void EventPopupButtonProxy::OpenStoreOutfits()
{
    Log::Warning("Falling back to Click Bundles. Mobile versions should use it instead of OpenStoreOutfits!");
    ClickBundles();
}

void EventPopupButtonProxy::ClickBasicBundles()
{
    WithPanels(&PanelScript::ClickBasicBundles);
}

// The diamonds panel is asked for first, whatever the ad settings are; with ads disabled, that is
// all that happens.
void EventPopupButtonProxy::ShowOfferWall(int type)
{
    ClickDiamonds();
    if (!PrivacySettings::AdsDisabled)
        AdManager::ShowOfferwall(static_cast<OfferwallType>(type));
}

} // namespace heartwick
