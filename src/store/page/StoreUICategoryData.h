#pragma once

#include "store/StoreUI.h"

namespace heartwick
{

// One category of the store's frame: its button, its page, and the tabs that it puts into the shared tab bar.
class StoreUICategoryData
{
public:
    StoreUICategoryData(StoreUI& owner, StoreCategories shownCategory, std::vector<SpriteLabel> tabs);

    StoreCategories Category() const { return category; }
    int TabIndex() const { return lastTabIndex; }
    // What telemetry calls the page: "Currency0", "Bundles2".
    std::string GetPageId() const;

    void SetActiveCategory(bool active);
    void SetTab(int index);
    void OnOffersChanged();

    static std::string GetPESDisclaimer(const std::string& name);

private:
    bool HasTab(int index) const;
    void InitTabs();
    // Covers the tabs that are empty without a catalogue.
    void HandleOffline();
    void HandleDiamondsPage();
    void ShowDisclaimer() const;
    Node& TabButton(int index) const;

    StoreUI& frame;
    StoreCategories category;
    std::vector<SpriteLabel> tabsData;
    Ref<Button> categoryButton;
    Ref<Node> contentPanel;
    int lastTabIndex = 0;
    // Whether the diamonds tab was last laid out with an offerwall under it.
    std::optional<bool> cachedOfferwallEnabled;
    TaskHandle layoutTask;
};

} // namespace heartwick
