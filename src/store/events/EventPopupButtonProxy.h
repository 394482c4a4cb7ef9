#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The actions that a popup's button may take.
enum class ButtonCallbackType : std::int32_t
{
    None = 0,
    DisableGO = 1,
    ClickBundles = 2,
    ClickDiamonds = 3,
    OpenLTEPanel = 4,
    OpenMobileStore = 5,
    ClickLTEBundles = 6,
    ClickPhoneFlingsBundles = 7,
    ClickValueBundles = 8,
    ClaimItem = 9,
    ShowOfferWall = 10,
    OpenPhoneFlingsPanel = 11,
    OpenStoreOutfits = 12,
    ClickBasicBundles = 13,
    ShowTapjoyOfferWall = 15,
    ArbitraryUrl = 16,
};

// Whether an address may be opened from a downloaded popup: only the web's.
bool IsWebAddress(std::string_view url);

// Carries out the actions of an event popup's buttons. It sits on the popup's root.
class EventPopupButtonProxy final : public Component
{
public:
    // The address of the last button that named one.
    std::string DestinationURL;

    // `url` is the address of the button that was pressed.
    void OnButtonEvent(ButtonCallbackType type, const std::string& url);

    void ClickBundles();
    void ClickDiamonds();
    void OpenLTEPanel();
    void ClickLTEBundles();
    void ClickPhoneBundles();
    void ClickValueBundles();
    void ClickClaimItem() {}
    void OpenPhonePanel();
    void OpenStoreOutfits();
    void ClickBasicBundles();
    void HandleArbitraryUrlCallback() { OpenAddress(DestinationURL); }

private:
    void ShowOfferWall(int type);
    static void OpenAddress(const std::string& url);
};

} // namespace heartwick
