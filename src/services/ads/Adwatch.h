#pragma once

#include "core/Prelude.h"
#include "services/ads/AdManager.h"

namespace heartwick
{

// The popup that offers a rewarded ad: one panel a kind, with what the ad gives, a countdown or the boost's bar,
// whether it may be watched now, and the row of the ad diamond. Buttons all over the scene open it on a kind.
class Adwatch final : public Component
{
public:
    static Ref<Adwatch> Current();

    // Whether an ad of the open kind may be watched; false without the popup.
    static bool CheckUpdateAdState();
    static void InitSkip();
    static void InitBoost();
    static void InitTotalMoneyIncrease();
    // Opens the popup for a phone chat's wait, or for one of the two task slots of an event.
    static void InitPhoneSkip();
    static void InitLTESkip1();
    static void InitLTESkip2();

    void Init(AdManager::AdType kind);
    bool UpdateAdState();
    // The boost can't grow: the watch button gives way to its stuck twin.
    void MaxBoost();
    void ShowDiamonds(int value);
    AdManager::AdType OpenKind() const { return adType; }

    void Start() override;
    void Update() override;

private:
    Node& Panel() const;
    void SetPanelText(std::string_view path, const std::string& text) const;
    void Refresh();
    void RefreshPhoneText();
    void Watch();
    void Collect();

    AdManager::AdType adType = AdManager::AdType::Skip30Minutes;
    std::string panelName;
    Ref<Label> barText;
    Ref<Image> barFill;
};

} // namespace heartwick
