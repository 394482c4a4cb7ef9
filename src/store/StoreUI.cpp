/*
 * Runs the store's frame: it builds the categories from the tabs a scene describes, switches
 * between them and reports the visible page. Init does the building, and since SetCategoryAndTab
 * calls it too, the store can be turned to a tab before Start has run. From then on
 * currentCategory points into categoriesData, and the questions about the current page are
 * answered from it. Changes to the event tabs must come before Init, which hands copies of the tab
 * lists to the categories. GetDescription stands apart and turns a product id into text for the
 * buyer.
 */
#include "store/StoreUI.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "romance/models/BoyModel.h"
#include "store/Store2.h"
#include "store/page/StoreItem.h"
#include "store/page/StoreUICategoryData.h"

namespace heartwick
{

void ReadField(std::string_view text, Node& node, SpriteLabel& tab)
{
    // Exactly two commas are expected, so a label cannot contain one: "Gems, Gem Panel, icon" is
    // read, while "Gems, icon" throws.
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3)
        throw std::invalid_argument("a tab is written as \"label, panel, icon\"");
    tab.Name = Trim(parts[0]);
    tab.TabPanelName = Trim(parts[1]);
    engine::ReadField(Trim(parts[2]), node, tab.Sprite);
}

// Both are defined here and not in the header, because destroying the unique_ptr elements needs
// the full StoreUICategoryData type, which the header only declares.
StoreUI::StoreUI() = default;
StoreUI::~StoreUI() = default;

void StoreUI::Describe(Fields& fields)
{
    fields("DefaultCategory", defaultCategory, {"Currency", "Bundles", "Special"});
    fields("TabSelectedSprite", TabSelectedSprite);
    fields("TabDeselectedSprite", TabDeselectedSprite);
    fields("PesSpecialTab", PesSpecialTab);
    fields("CurrencyTabSprites", CurrencyTabSprites);
    fields("BundleTabSprites", BundleTabSprites);
    fields("SpecialTabSprites", SpecialTabSprites);
    fields("BackgroundSprite", BackgroundSprite);
    fields("PesAltBackground", PesAltBackground);
    fields("BackgroundImage", BackgroundImage);
}

void StoreUI::Init()
{
    // Building happens once; later calls leave the categories and the chosen tab as they are.
    if (!categoriesData.empty())
        return;
    const bool eventLook = Universe::Rules().EventStoreLook;
    BackgroundImage->SetSprite(eventLook ? PesAltBackground : BackgroundSprite);
    // Outside the event look only the first currency tab stays, which removes the event currency's
    // tab.
    if (!eventLook)
        CurrencyTabSprites.resize(1);

    // Categories are looked up by their enum value as an index, so these must be added in the
    // order of StoreCategories.
    const auto add = [this](StoreCategories category, std::vector<SpriteLabel> tabs) {
        categoriesData.push_back(std::make_unique<StoreUICategoryData>(*this, category, std::move(tabs)));
    };
    add(StoreCategories::Currency, CurrencyTabSprites);
    // The limited offers, first in the scene's list, come last, so that the other three keep the tab numbers by which
    // the game's doors and the page reports name them.
    add(StoreCategories::Bundles,
        {BundleTabSprites.at(1), BundleTabSprites.at(2), BundleTabSprites.at(3), BundleTabSprites.at(0)});
    add(StoreCategories::Special, SpecialTabSprites);
    ClickCategory(*categoriesData[static_cast<int>(defaultCategory)]);

    // The listener is attached after a category has been chosen, so OnStoreUiUpdated finds
    // currentCategory set.
    if (const Ref<Store2> store = Get<Store2>())
        store->OnUiUpdated.AddListener(this, &StoreUI::OnStoreUiUpdated);
    else
        Log::Error("[StoreUI] Missing Store!");

    if (Universe::Rules().EventStoreLook)
    {
        At("Top/Parent/Nav Bar/Parent/Bundles Button").SetActive(false);
        At("Content/Currency Content/Banner Mask").SetActive(false);
    }
}

// The catalogue may have arrived while the store is open.
void StoreUI::OnStoreUiUpdated()
{
    currentCategory->OnOffersChanged();
}

void StoreUI::LateUpdate()
{
    // Clearing the flag here turns several requests in one frame into a single report, made for
    // the page that is current by now.
    if (!std::exchange(pageReportDue, false))
        return;
    AnalyticsManager::UpdateViewId();
    StoreItem::OnStoreItemsChanged(currentCategory->GetPageId());
}

void StoreUI::SetCategoryAndTab(StoreCategories category, int tabIndex)
{
    Init();
    ClickCategory(*categoriesData.at(static_cast<int>(category)));
    currentCategory->SetTab(tabIndex);
}

// Selects the current page again. Before the frame is built, this comes to the default category
// and its first tab.
void StoreUI::RefreshCategoryAndTab()
{
    SetCategoryAndTab(CurrentCategory(), CurrentTabIndex());
}

// The argument must be one of the elements of categoriesData: activity is decided by comparing
// addresses, so a foreign object would leave every category inactive.
void StoreUI::ClickCategory(StoreUICategoryData& categoryData)
{
    currentCategory = &categoryData;
    for (const auto& category : categoriesData)
        category->SetActiveCategory(category.get() == currentCategory);
}

StoreCategories StoreUI::CurrentCategory() const
{
    return currentCategory ? currentCategory->Category() : defaultCategory;
}

int StoreUI::CurrentTabIndex() const
{
    return currentCategory ? currentCategory->TabIndex() : 0;
}

bool StoreUI::IsDiamondsTab() const
{
    return CurrentCategory() == StoreCategories::Currency && CurrentTabIndex() == 0;
}

// Fills the second currency tab from the active event. It throws when that tab is missing, is not
// the event currency panel, or no event is active.
void StoreUI::SetPesCurrency(SpritePtr sprite)
{
    if (CurrencyTabSprites.size() < 2 || CurrencyTabSprites[1].TabPanelName != "Event Currency" ||
        !PesManager::ActivePES)
        throw std::logic_error("Expected CurrencyTabSprites[1] to be the PES currency.");
    SpriteLabel& tab = CurrencyTabSprites[1];
    tab.Name = PesManager::ActivePES->CurrencyNamePlural;
    tab.Sprite = std::move(sprite);
    // The disclaimer is built from the name, so the name has to be set first.
    tab.PesDisclaimer = StoreUICategoryData::GetPESDisclaimer(tab.Name);
}

void StoreUI::SetSpecialEventTab()
{
    // Replaces the second special tab; with fewer than two, at() throws.
    SpecialTabSprites.at(1) = {"Event Special", "PES Special", PesSpecialTab,
                               "Bundles cannot be transferred to your Main Game."};
}

// Tests run from the narrowest kind to the broadest, and an id that nothing recognises is returned
// unchanged.
std::string StoreUI::GetDescription(const std::string& id)
{
    if (Contains(id, ".diamond"))
    {
        // The id must be in the default or the sale list to get a description. The amount is then
        // worked out from the id alone, through a temporary item.
        for (const Store2::ItemList* packs : {&Store2::DefaultDiamondItems, &Store2::SaleDiamondItems})
            if (*packs && std::ranges::find(**packs, id, &VantrelItem::Id) != (*packs)->end())
                return Format(
                    Translations::GetTranslation("store_pay_diamonds", "Purchase {0} in-game diamond currency."),
                    VantrelItem(id, 0).Diamonds());
        return id;
    }

    const std::string starterPack = Translations::GetTranslation("store_pay_starter_pack", "Purchase Starter Pack");
    // Entries are tried from the top and the first fragment found wins.
    const std::pair<std::string_view, std::string> packs[] = {
        {".starterpack", starterPack},
        {"_starterpack", starterPack},
        {"_finishpack", "Purchase Strong Finish Pack"},
        {"pes1_storebundle", "Purchase Mystery Event"},
        {".fullvoices", Translations::GetTranslation("store_pay_voices", "Purchase Fully Voiced DLC")},
        {".revuvdlc", "Purchase Revuv Date DLC"},
    };
    for (const auto& [fragment, description] : packs)
        if (Contains(id, fragment))
            return description;

    // The dot ties the name to the start of an id part: "Seth" is looked for as ".seth".
    for (const BoyModel& boy : Universe::Boys())
        if (IsAnyOf(boy.GirlType, GirlType::LTE | GirlType::Virevidozure) && Contains(id, "." + ToLower(boy.Name)))
            return Format(Translations::GetTranslation("store_pay_character", "Purchase {0} Bundle"), boy.Name);
    return id;
}

} // namespace heartwick
