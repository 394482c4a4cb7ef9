#pragma once

#include "core/Prelude.h"
#include "presentation/navigation/StoreCategory.h"
#include "presentation/widgets/SpriteLabel.h"

#include <memory>

namespace heartwick
{

class StoreUICategoryData;

// A scene writes a tab as "label, panel, icon".
void ReadField(std::string_view text, Node& node, SpriteLabel& tab);

// The store's frame: three categories with up to four tabs each.
class StoreUI final : public Component
{
public:
    using StoreCategories = heartwick::StoreCategories;

    SpritePtr TabSelectedSprite;
    SpritePtr TabDeselectedSprite;
    SpritePtr PesSpecialTab;
    std::vector<SpriteLabel> CurrencyTabSprites;
    std::vector<SpriteLabel> BundleTabSprites;
    std::vector<SpriteLabel> SpecialTabSprites;
    SpritePtr BackgroundSprite;
    SpritePtr PesAltBackground;
    Ref<Image> BackgroundImage;

    StoreUI();
    ~StoreUI() override;

    void Init();
    void SetCategoryAndTab(StoreCategories category, int tabIndex);
    void RefreshCategoryAndTab();
    void ClickCategory(StoreUICategoryData& categoryData);
    StoreCategories CurrentCategory() const;
    int CurrentTabIndex() const;
    bool IsDiamondsTab() const;
    // Opening the store sets several tabs in one frame, so telemetry is told at its end, of the one that shows.
    void QueuePageReport() { pageReportDue = true; }

    // A parallel event puts its own tabs in with these, before the frame is set up.
    void SetPesCurrency(SpritePtr sprite);
    void SetSpecialEventTab();

    // What the payment dialog calls a catalogue product.
    static std::string GetDescription(const std::string& id);

    void Describe(Fields& fields) override;
    void Start() override { Init(); }
    void LateUpdate() override;

private:
    void OnStoreUiUpdated();

    StoreCategories defaultCategory = StoreCategories::Currency;
    std::vector<std::unique_ptr<StoreUICategoryData>> categoriesData;
    StoreUICategoryData* currentCategory = nullptr;
    bool pageReportDue = false;
};

} // namespace heartwick
